#include "card/employment_page.h"

#include "card/box_rows.h"
#include "card/box_watchers.h"
#include "card/card_dialogs.h"
#include "card/card_pay.h"
#include "card/card_session.h"
#include "card/directory_pickers.h"
#include "card/employment_page_boxes.h"
#include "card/hire_order.h"
#include "card/page_controls.h"
#include "card/page_look.h"
#include "card/tab_order.h"
#include "card/section_buttons.h"
#include "card/work_regime.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/field_binder.h"
#include "ui/grid_keys.h"
#include "ui/named_button.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace card {

namespace {

using namespace employment_boxes;

// Opens a directory on a double-click or F4 into a box that the page binds itself.
class PositionPicker final : public QObject {
public:
    PositionPicker(QWidget* box, CardSession& session) : QObject(box), session_(session)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (ui::asksForDirectory(*event)) {
            runDirectoryPicker(session_, u"spdoll", QStringLiteral("vade"), QStringLiteral("doltru"));
            session_.refresh();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CardSession& session_;
};

}  // namespace

EmploymentPage::EmploymentPage(CardSession& session, QWidget* parent)
    : QWidget(parent), session_(session), boxes_(bindingOf(session), this, pageNaming(session, 4))
{
    // On a narrow card the pay stands under the employment.
    const bool under = pageArrangementOf(session_).groupsUnder;
    auto* columns = new QBoxLayout(under ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    columns->addWidget(employmentGroup(), 3);
    columns->addWidget(payGroup(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(columns);
    layout->addWidget(documentButtons());
    layout->addWidget(sectionGrid());
    layout->addStretch(1);
    settlePageLook(this, captionWrapOf(session_));
    orderTabsAsLaidOut(this);
    keepCaptionsReadable(this, captionWrapOf(session_));

    for (QWidget* box : boxes_.directoryBoxes())
        directoryBoxes_.push_back(box);
    if (session_.editing()) {
        watchPay();
        installRateDefaults();
    }
    session_.onRefresh([this] {
        if (ownFields_)
            ownFields_->refresh();
        if (sharedFields_)
            sharedFields_->refresh();
    });
}

EmploymentPage::~EmploymentPage() = default;

QWidget* EmploymentPage::employmentGroup()
{
    auto* group = new QGroupBox(this);
    QGridLayout* grid = groupGrid(group);
    int row = placeRows(boxes_, grid, 0, employment().first(1));
    placePosition(grid, row++);
    row = placeRows(boxes_, grid, row, employment().subspan(1));
    placeUnion(grid, row);
    return group;
}

void EmploymentPage::placePosition(QGridLayout* grid, int row)
{
    if (!session_.editing()) {
        boxes_.place(grid, row, 0, position(), 3);
        return;
    }
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(session_.layout.box(4, u"vade", u"doltru", session_.mode)->edit));
    box->setToolTip(QStringLiteral("Двойной щелчок или F4 — выбор из справочника"));
    ui::installShortcutMenu(box);
    ownFields_ = std::make_unique<ui::FieldBinder>(session_.ctx.db, session_.ctx.errors, session_.employeeFields().table(),
                                                  session_.employeeFields().rows());
    ownFields_->setRecordSource([this] { return session_.record(); });
    ownFields_->setOnRefused([this](const QString& message) { session_.ctx.prompter.error(message); });
    ownFields_->bindText(box, QStringLiteral("doltru"));
    new PositionPicker(box, session_);
    directoryBoxes_.push_back(box);
    QLabel* caption = boxes_.captionOf(position());
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1, 1, 3);
}

void EmploymentPage::placeUnion(QGridLayout* grid, int row)
{
    auto* caption = new QLabel(QStringLiteral("Состоит в профсоюзе"), this);
    grid->addWidget(caption, row, 0);
    auto* line = new QHBoxLayout;
    if (session_.editing()) {
        auto* choice = new QWidget(this);
        choice->setObjectName(session_.nameOf(Control::UnionChoice));
        auto* choiceLayout = new QHBoxLayout(choice);
        choiceLayout->setContentsMargins(0, 0, 0, 0);
        unionChoice_ = new QButtonGroup(choice);
        const QStringList words{QStringLiteral("да"), QStringLiteral("нет")};
        for (int id = 1; id <= 2; ++id) {
            auto* option = new QRadioButton(words.at(id - 1), choice);
            option->setObjectName(QStringLiteral("Option%1").arg(id));
            unionChoice_->addButton(option, id);
            choiceLayout->addWidget(option);
        }
        // Bound before the read-only box of the same field, so a choice writes the group's word.
        session_.employeeFields().bindOptions(unionChoice_, QStringLiteral("prof"), words);
        // Anything but "нет" shows as "да" without being written.
        const auto show = [this] {
            if (unionChoice_->checkedId() != 2) {
                const QSignalBlocker quiet(unionChoice_);
                unionChoice_->button(1)->setChecked(true);
            }
        };
        session_.onRefresh(show);
        show();
        connect(unionChoice_, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on)
                session_.refresh();
        });
        line->addWidget(choice);
    }
    if (QWidget* box = boxes_.make(unionMembership())) {
        caption->setBuddy(box);
        box->setMaximumWidth(60);
        line->addWidget(box);
    }
    line->addStretch(1);
    grid->addLayout(line, row, 1, 1, 3);
}

QWidget* EmploymentPage::payGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Оплата труда"), this);
    QGridLayout* grid = groupGrid(group);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    const PayBoxes& pay = payBoxes();
    boxes_.place(grid, 0, 0, pay.salary, 3);
    boxes_.place(grid, 1, 0, pay.rateText);
    boxes_.place(grid, 1, 2, pay.rate);
    // The shared text names the main allowance whose percent and amount follow.
    placeSharedText(grid, 2);
    boxes_.place(grid, 3, 0, pay.mainPercent);
    boxes_.place(grid, 3, 2, pay.mainAmount);
    QPushButton* more = ui::namedButton(session_.nameOf(Control::ExtraAllowances), QStringLiteral("+"), this);
    more->setToolTip(QStringLiteral("Дополнительные надбавки"));
    more->setFixedWidth(more->sizeHint().height());
    connect(more, &QPushButton::clicked, this, [this] { openExtraAllowances(session_); });
    grid->addWidget(more, 3, 4);
    boxes_.place(grid, 4, 0, pay.total, 3);
    boxes_.place(grid, 5, 0, pay.ktu);
    grid->setRowStretch(6, 1);
    for (QLineEdit* box : group->findChildren<QLineEdit*>())
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0 000 000,00")) + 12);
    return group;
}

void EmploymentPage::placeSharedText(QGridLayout* grid, int row)
{
    shell::Context& ctx = session_.ctx;
    if (!ctx.ws.isOpen(u"namnad"))
        ctx.errors.report(data::zapros(ctx.db, ctx.ws, u"namnad"));
    data::WorkTable* namnad = ctx.ws.find(u"namnad");
    if (!namnad)
        return;
    namnad->first();
    auto* box = new QLineEdit(this);
    box->setObjectName(session_.nameOf(Control::AllowanceName));
    box->setEnabled(session_.editing());
    sharedFields_ = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, data::declaredTable(u"namnad"), *namnad);
    sharedFields_->setRecord(namnad->recno());
    sharedFields_->bindText(box, QStringLiteral("nam1"));
    if (session_.editing()) {
        ui::installShortcutMenu(box);
        // The first click after the box gains the focus puts the caret at the start.
        auto caretPlaced = std::make_shared<bool>(false);
        new ClickInto(box, [caretPlaced](QLineEdit* b) {
            if (*caretPlaced)
                return;
            *caretPlaced = true;
            b->deselect();
            b->setCursorPosition(0);
        });
        connect(box, &QLineEdit::editingFinished, this, [caretPlaced] { *caretPlaced = false; });
    }
    box->setPlaceholderText(QStringLiteral("наименование надбавки"));
    grid->addWidget(new QLabel(QStringLiteral("Надбавка"), this), row, 0);
    grid->addWidget(box, row, 1, 1, 3);
}

void EmploymentPage::watchPay()
{
    const auto step = [this](PayStep s) {
        return [this, s] {
            data::WorkTable& vade = session_.employee();
            const data::Status status = applyPayStep(session_.ctx.db, vade, session_.record(), s);
            if (!status.ok())
                session_.ctx.errors.report(status);
            session_.refresh();
        };
    };
    const auto watch = [this](QStringView field, std::function<void()> followUp) {
        if (QWidget* box = boxes_.box(field))
            return new AfterChange(box, session_, field.toString(), std::move(followUp));
        return static_cast<AfterChange*>(nullptr);
    };
    watch(u"okl", step(PayStep::SalaryOrRate));
    watch(u"dokl", step(PayStep::SalaryOrRate));
    watch(u"nadpro", step(PayStep::MainPercent));
    watch(u"nadrub", step(PayStep::MainAmount));

    // The service at this enterprise counts from the hire date, whichever box of the card
    // (or its calendar) changed it.
    session_.employeeFields().addOnChanged([this](const QString& field, const QVariant&) {
        if (field != u"dattru")
            return;
        session_.employeeFields().put(QStringLiteral("stg2"), session_.employee().value(u"dattru"));
        session_.refresh();
    });
}

void EmploymentPage::installRateDefaults()
{
    ui::FieldBinder& fields = session_.employeeFields();
    const auto fillRateText = [this, &fields] {
        if (session_.employee().text(u"stv").trimmed().isEmpty()) {
            fields.put(QStringLiteral("stv"), QStringLiteral("100%"));
            return true;
        }
        return false;
    };
    if (auto* box = qobject_cast<QLineEdit*>(boxes_.box(u"stv")))
        new ClickInto(box, [this, &fields, fillRateText](QLineEdit*) {
            fillRateText();
            if (session_.employee().number(u"dokl") == 0.0)
                fields.put(QStringLiteral("dokl"), 1.0);
            session_.refresh();
        });
    if (auto* box = qobject_cast<QLineEdit*>(boxes_.box(u"dokl")))
        new ClickInto(box, [this, fillRateText](QLineEdit* b) {
            if (fillRateText())
                session_.refresh();
            selectZero(b);
        });
    for (const char16_t* field : {u"okl", u"nadpro", u"nadrub", u"itogo", u"ktu"})
        if (auto* box = qobject_cast<QLineEdit*>(boxes_.box(field)))
            new ClickInto(box, selectZero);
}

QWidget* EmploymentPage::documentButtons()
{
    const bool edit = session_.editing();
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto add = [this, row, layout](const QString& caption, Control control, std::function<void()> action) {
        const QString name = session_.nameOf(control);
        if (name.isEmpty())
            return;
        QPushButton* b = ui::namedButton(name, session_.layout.caption(control, session_.mode, caption), row);
        connect(b, &QPushButton::clicked, this, std::move(action));
        layout->addWidget(b);
    };
    add(QStringLiteral("Дополнительно"), Control::HireConditions, [this] { openHireConditions(session_); });
    // The view card prints the hire order without registering it.
    add(QStringLiteral("Прием (Т-1)"), Control::HireOrder, [this, edit] {
        if (edit)
            runHireOrder(session_);
        else
            printHireOrder(session_);
    });
    // Contract registration belongs to the edit card; the view card only prints it.
    add(QStringLiteral("Трудовой  договор"), Control::LabourContract, [this, edit] {
        if (edit)
            runLabourContract(session_);
        else
            printLabourContract(session_);
    });
    add(QStringLiteral("Должностная инструкция"), Control::JobDescription, [this] { openJobDescription(session_); });
    add(QString(), Control::ExtraDocuments, [this] { openExtraDocuments(session_); });
    add(QStringLiteral("Расчет стажа"), Control::ServiceCalculation, [this] { openServiceCalculation(session_); });
    layout->addStretch(1);
    return row;
}

QWidget* EmploymentPage::sectionGrid()
{
    auto* group = new QGroupBox(QStringLiteral("Личное дело"), this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setSpacing(3);
    const int perRow = pageArrangementOf(session_).sectionColumns;
    int index = 0;
    for (const Section* section : personalFileGridSections()) {
        const QString table = QString::fromLatin1(section->table);
        if (!session_.layout.section(table, session_.mode))
            continue;
        QPushButton* b = sectionButton(session_, table, group);
        b->setAutoDefault(false);
        grid->addWidget(b, index / perRow, index % perRow);
        ++index;
    }
    // Vacations and second jobs count the employee's annual days by the work regime.
    for (const char16_t* table : {u"otpusk1", u"spsovmest"}) {
        const Section* section = session_.layout.section(table, session_.mode);
        const char* name = section ? (session_.editing() ? section->editButton : section->viewButton) : nullptr;
        if (auto* b = name ? group->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr)
            connect(b, &QPushButton::pressed, this, [this] {
                shell::Context& ctx = session_.ctx;
                ctx.g.dneot = workRegimeDays(ctx.ws.find(u"dop2"), session_.employee().text(u"reshim"));
            });
    }
    return group;
}

}  // namespace card
