// The widgets of a section form, made part by part in the order Tab goes through them.

#include "sections/section_form_parts.h"

#include "data/tables/schema.h"
#include "sections/reminder_block.h"
#include "sections/section_cells.h"
#include "shell/button_picture.h"
#include "shell/close_icon.h"
#include "shell/globals.h"
#include "shell/print_icon.h"
#include "shell/record_icons.h"
#include "ui/grid_date_delegate.h"
#include "ui/shortcut_menu.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace sections {

namespace {

// Keeps Esc from closing a form that the section says Esc does not close.
class EscapeKept final : public QObject {
public:
    explicit EscapeKept(QDialog* form) : QObject(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void SectionForm::Parts::dressForm()
{
    form->setObjectName(shell::variantName(editing() ? spec.formName : spec.formName + u'p', variant));
    form->setWindowTitle(large() && !spec.largeCaption.isEmpty() ? spec.largeCaption : spec.caption);
    form->setWindowFlags(form->windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    if (!(large() ? spec.escClosesLarge : spec.escCloses))
        new EscapeKept(form);
    shell::applyVariantType(form, variant);
    if (spec.windowIcon)
        form->setWindowIcon(form->style()->standardIcon(*spec.windowIcon));
}

void SectionForm::Parts::makeGrid()
{
    grid = new QTableView(form);
    grid->setObjectName(QStringLiteral("Grid1"));
    header = new ui::DirectoryHeader(grid);
    grid->setHorizontalHeader(header);
    header->setMinimumHeight(header->fontMetrics().height() * 3 + 8);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click opens the directory of a directory column, so editing starts by
    // typing, F2 or a click on the current cell.
    grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                          | QAbstractItemView::SelectedClicked);
    const auto refused = [this](const QString& message, const QString& typed) { refuse(message, typed); };
    for (size_t i = 0; i < spec.columns.size(); ++i) {
        const SectionColumn& c = spec.columns[i];
        int width = 0;
        for (const data::ColumnDef& column : table->columns)
            if (c.field == QLatin1String(column.name) && column.kind == data::ColumnKind::Text)
                width = data::textWidth(column);
        QAbstractItemDelegate* cell = nullptr;
        if (c.kind == ValueKind::Date)
            cell = new ui::GridDateDelegate(ctx.prompter, grid,
                                            [refused](const QString& typed) { refused(QStringLiteral("Неверная дата!"), typed); });
        else
            cell = new SectionCellDelegate(c.kind, width, refused, c.shortcutMenu, grid);
        grid->setItemDelegateForColumn(static_cast<int>(i), cell);
    }
    // A right click on a text cell opens it with the input boxes' menu, typed into or not.
    ui::installShortcutMenuOnCells(*grid, [this](const QModelIndex& cell) {
        const SectionColumn& c = spec.columns[static_cast<size_t>(cell.column())];
        return c.shortcutMenu && c.kind != ValueKind::Date && c.kind != ValueKind::Check;
    });
}

QHBoxLayout* SectionForm::Parts::makeLegend()
{
    legendBox = new QLineEdit(form);
    legendBox->setObjectName(QStringLiteral("Text2"));
    legendBox->setEnabled(false);
    legendBox->setFixedWidth(40);
    // The legend explains the directory colour, so only a section with directory columns has it.
    const bool directories = std::any_of(spec.columns.begin(), spec.columns.end(),
                                         [](const SectionColumn& c) { return c.kind == ValueKind::Pick; });
    legendBox->setVisible(directories);
    auto* legend = new QHBoxLayout;
    legend->addWidget(legendBox);
    auto* legendText = new QLabel(spec.legend, form);
    legendText->setVisible(directories);
    legend->addWidget(legendText);
    legend->addStretch(1);
    return legend;
}

SectionForm::Parts::RowButtons SectionForm::Parts::makeRowButtons()
{
    RowButtons b;
    b.add = new QPushButton(spec.addCaption, form);
    b.add->setObjectName(spec.buttons.add);
    b.remove = new QPushButton(spec.deleteCaption, form);
    b.remove->setObjectName(spec.buttons.remove);
    printButton = new QPushButton(form);
    printButton->setObjectName(spec.buttons.print);
    b.close = new QPushButton(QStringLiteral("Выход"), form);
    b.close->setObjectName(spec.buttons.close);
    for (QPushButton* button : {b.add, b.remove, printButton, b.close})
        button->setAutoDefault(false);
    if (spec.pictureRowButtons) {
        shell::showPictureOnly(*b.add, shell::addIcon, spec.addCaption, 24);
        shell::showPictureOnly(*b.remove, shell::deleteIcon, spec.deleteCaption, 24);
    }
    if (spec.printPicture || (large() && spec.largePrintPicture))
        shell::showPicture(*printButton, shell::printIcon);
    if (large() && spec.largeClosePicture)
        shell::showPicture(*b.close, shell::closeIcon);
    b.add->setVisible(editing());
    b.remove->setVisible(editing());
    // A section without a list document has nothing to print.
    printButton->setVisible(!spec.printMember.isEmpty());
    return b;
}

QGroupBox* SectionForm::Parts::makePrintScope()
{
    auto* scope = new QGroupBox(form);
    scope->setObjectName(QStringLiteral("Optiongroup1"));
    auto* one = new QRadioButton(QStringLiteral("Для данного сотрудника"), scope);
    one->setObjectName(QStringLiteral("Option1"));
    one->setChecked(true);
    allEmployees = new QRadioButton(QStringLiteral("Для всех сотрудников"), scope);
    allEmployees->setObjectName(QStringLiteral("Option2"));
    auto* scopeLayout = new QVBoxLayout(scope);
    scopeLayout->setContentsMargins(6, 2, 6, 2);
    scopeLayout->addWidget(one);
    scopeLayout->addWidget(allEmployees);
    scope->setVisible(!spec.printMember.isEmpty());
    return scope;
}

QGridLayout* SectionForm::Parts::layButtons(const RowButtons& b)
{
    auto* buttons = new QGridLayout;
    buttons->addWidget(b.add, 0, 0);
    buttons->addWidget(b.remove, 0, 1);
    buttons->addWidget(printButton, 1, 0);
    buttons->addWidget(b.close, 1, 1);
    // The section's own buttons follow two to a column.
    std::vector<QWidget*> buttonRows[2] = {{b.add, b.remove}, {printButton, b.close}};
    int placed = 0;
    for (const SectionAction& action : spec.actions) {
        if (action.editOnly && !editing())
            continue;
        auto* button = new QPushButton(action.caption, form);
        button->setObjectName(action.objectName);
        button->setAutoDefault(false);
        if (action.pictureOnly)
            shell::showPictureOnly(*button, action.picture, action.caption, 24);
        else
            shell::showPicture(*button, action.picture);
        buttons->addWidget(button, placed % 2, 2 + placed / 2);
        buttonRows[placed % 2].push_back(button);
        ++placed;
        QObject::connect(button, &QPushButton::clicked, form, [f = form, run = action.run] {
            f->finishEdit();
            run(*f);
        });
    }
    // Tab goes along the first row of buttons, then along the second, as they are read.
    QWidget* previous = nullptr;
    for (const std::vector<QWidget*>& row : buttonRows)
        for (QWidget* button : row) {
            if (previous)
                QWidget::setTabOrder(previous, button);
            previous = button;
        }
    return buttons;
}

// A wide section scrolls in its grid rather than leave the screen; the large layout gives
// the grid more room (its type a point larger, its columns as much wider).
int SectionForm::Parts::widest() const
{
    int widest = large() ? (ctx.g.v1 >= 1024 ? 1500 : 1240) : 1000;
    // Never wider than the smallest screen the layout is made for.
    widest = std::min(widest, ctx.g.layoutWidth() - 20);
    return widest;
}

namespace {

// What a layout and the layouts in it remember of their sizes, measured again when asked.
void forgetSizes(QLayoutItem& item)
{
    item.invalidate();
    if (QLayout* layout = item.layout())
        for (int i = 0; i < layout->count(); ++i)
            forgetSizes(*layout->itemAt(i));
}

}  // namespace

void SectionForm::Parts::fitBottom(QBoxLayout& formLayout, QBoxLayout& bottom, QLayout& notes,
                                   ReminderBlock* reminder) const
{
    const auto fits = [&] {
        forgetSizes(formLayout);
        return formLayout.totalMinimumSize().width() <= widest();
    };
    if (fits())
        return;
    if (reminder) {
        reminder->setStacked(true);
        if (fits())
            return;
        reminder->setStacked(false);
    }
    // The notes take the row above the buttons, which keep their place on the right.
    bottom.removeItem(&notes);
    formLayout.insertLayout(formLayout.indexOf(&bottom), &notes);
    bottom.insertStretch(0, 1);
}

void SectionForm::Parts::fitSize()
{
    int width = 40;
    for (const SectionColumn& c : spec.columns)
        if (!c.shownWhen || c.shownWhen(ctx))
            width += c.width;
    // The large layout gives the grid more rows too.
    const int height = large() ? (ctx.g.v1 >= 1024 ? 680 : 560) : 460;
    const int most = widest();
    form->resize(std::clamp(widthOf(width), std::min(720, most), most), height);
}

}  // namespace sections
