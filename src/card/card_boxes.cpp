#include "card/card_boxes.h"

#include "card/box_with_button.h"
#include "card/card_session.h"
#include "card/directory_pickers.h"
#include "data/work/work_table.h"
#include "shell/context.h"
#include "ui/date_box.h"
#include "ui/date_picker.h"
#include "ui/digit_pattern.h"
#include "ui/field_binder.h"
#include "ui/grid_keys.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"
#include "ui/whole_text_on_entry.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace card {

namespace {

// Opens the box's directory on a double-click or F4 (a disabled box takes no input).
class DoubleClickPicker final : public QObject {
public:
    DoubleClickPicker(QWidget* box, const BoxBinding& binding, const BoxSpec& spec)
        : QObject(box), pick_(binding.pick), changed_(binding.changed), picker_(QString::fromUtf8(spec.picker)),
          table_(QString::fromUtf8(spec.table)), field_(QString::fromUtf8(spec.field))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (ui::asksForDirectory(*event)) {
            pick_(picker_, table_, field_);
            changed_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QString&, const QString&, const QString&)> pick_;
    std::function<void()> changed_;
    QString picker_;
    QString table_;
    QString field_;
};

}  // namespace

BoxBinding bindingOf(CardSession& session)
{
    return {[&session](QStringView table) -> ui::FieldBinder& { return session.fieldsOf(table); },
            session.mode,
            session.ctx.prompter,
            [&session](const QString& picker, const QString& table, const QString& field) {
                runDirectoryPicker(session, picker, table, field);
            },
            [&session](const QDate& current) { return ui::pickDate(session.ctx.prompter, session.window(), current); },
            [&session] { session.refresh(); }};
}

BoxNaming pageNaming(const CardSession& session, int page)
{
    return [&layout = session.layout, mode = session.mode, page](QStringView table, QStringView field) {
        return layout.box(page, table, field, mode);
    };
}

BoxNaming namingOf(std::span<const BoxName> names, CardMode mode)
{
    return [names, mode](QStringView table, QStringView field) { return findBoxName(names, table, field, mode); };
}

BoxBuilder::BoxBuilder(BoxBinding binding, QWidget* page, BoxNaming naming)
    : binding_(std::move(binding)), page_(page), naming_(std::move(naming))
{
}

const BoxName* BoxBuilder::nameOf(const BoxSpec& spec) const
{
    return naming_(QString::fromLatin1(spec.table), QString::fromLatin1(spec.field));
}

QString BoxBuilder::captionText(const BoxSpec& spec) const
{
    const BoxName* name = nameOf(spec);
    return QString::fromUtf8(name && name->caption ? name->caption : spec.caption);
}

QWidget* BoxBuilder::editor(const BoxSpec& spec)
{
    const bool edit = editing() && spec.kind != BoxKind::Display;
    const QString field = QString::fromUtf8(spec.field);
    ui::FieldBinder& fields = binding_.binderOf(QString::fromUtf8(spec.table));
    switch (spec.kind) {
    case BoxKind::Logical: {
        auto* box = new QCheckBox(captionText(spec), page_);
        fields.bindCheck(box, field);
        return box;
    }
    case BoxKind::Memo: {
        auto* box = new QPlainTextEdit(page_);
        box->setTabChangesFocus(true);
        box->setMaximumHeight(box->fontMetrics().lineSpacing() * 4);
        fields.bindMemo(box, field);
        if (edit)
            ui::installShortcutMenu(box);
        return box;
    }
    case BoxKind::Date: {
        auto* box = edit ? new ui::DateBox(binding_.prompter, page_) : new ui::DateBox(page_);
        if (!spec.shortcutMenu)
            ui::withoutShortcutMenu(box);
        fields.bindDate(box, field);
        return box;
    }
    case BoxKind::Whole:
    case BoxKind::Number: {
        auto* box = new QLineEdit(page_);
        box->setAlignment(Qt::AlignRight);
        // Number boxes have no shortcut menu (its text items mean nothing for a number), and
        // not Qt's own either.
        ui::withoutShortcutMenu(box);
        fields.bindDecimal(box, field, spec.kind == BoxKind::Whole ? 0 : spec.decimals);
        if (edit)
            ui::selectWholeOnEntry(box);
        return box;
    }
    case BoxKind::Text:
    case BoxKind::Display: {
        auto* box = new QLineEdit(page_);
        fields.bindText(box, field);
        if (edit && spec.mask) {
            box->setValidator(new ui::DigitPatternValidator(QString::fromUtf8(spec.mask), box));
            // A pasted number may bring blanks or a word that the pattern drops: the box takes
            // the whole paste, and the pattern, which the column holds, bounds what is kept.
            box->setMaxLength(32767);
        }
        if (edit) {
            if (spec.shortcutMenu)
                ui::installShortcutMenu(box);
            else
                ui::withoutShortcutMenu(box);
            // As in a dialog, a box the focus comes to other than by a click (Tab, the card
            // opening, a page chosen, the card active again) holds its value whole, so that
            // what is typed replaces it instead of joining it.
            ui::selectWholeOnEntry(box);
        }
        return box;
    }
    }
    return nullptr;
}

QWidget* BoxBuilder::withCalendar(QWidget* box, const BoxSpec& spec, const char* calendar)
{
    if (!editing() || !calendar)
        return box;
    const BoxWithButton withButton = withCalendarButton(box, page_, QString::fromLatin1(calendar));
    auto* dateBox = static_cast<ui::DateBox*>(box);
    const QString table = QString::fromUtf8(spec.table);
    const QString field = QString::fromUtf8(spec.field);
    // The button outlives a builder made only to lay out a panel: it keeps the binding's
    // own steps, not the builder.
    QObject::connect(withButton.button, &QToolButton::clicked, withButton.row,
                     [pickDate = binding_.pickDate, binderOf = binding_.binderOf, changed = binding_.changed, dateBox,
                      table, field] {
                         const std::optional<QDate> chosen = pickDate(dateBox->date());
                         if (chosen)
                             binderOf(table).put(field, *chosen);
                         changed();
                     });
    return withButton.row;
}

QWidget* BoxBuilder::make(const BoxSpec& spec)
{
    const BoxName* names = nameOf(spec);
    if (!names)
        return nullptr;
    QWidget* box = editor(spec);
    box->setObjectName(QString::fromLatin1(editing() ? names->edit : names->view));
    const bool edit = editing() && spec.kind != BoxKind::Display;
    box->setEnabled(edit);
    if (edit && spec.picker) {
        new DoubleClickPicker(box, binding_, spec);
        box->setToolTip(QStringLiteral("Двойной щелчок или F4 — выбор из справочника"));
        directoryBoxes_.push_back(box);
    }
    QWidget* placed = withCalendar(box, spec, names->calendar);
    made_.push_back({QString::fromUtf8(spec.table), QString::fromUtf8(spec.field), box, placed});
    for (const CaptionBefore& c : captionsBefore_)
        if (c.table == made_.back().table && c.field == made_.back().field)
            c.caption->setBuddy(box);
    return box;
}

QLabel* BoxBuilder::captionOf(const BoxSpec& spec)
{
    auto* caption = new QLabel(captionText(spec), page_);
    // The caption names its box (for a screen reader, and for what asks which box it is of).
    const QString table = QString::fromUtf8(spec.table);
    const QString field = QString::fromUtf8(spec.field);
    if (const Made* m = made(field, table))
        caption->setBuddy(m->box);
    else
        captionsBefore_.push_back({table, field, caption});
    return caption;
}

QWidget* BoxBuilder::place(QGridLayout* grid, int row, int column, const BoxSpec& spec, int boxSpan, bool withCaption)
{
    QWidget* box = make(spec);
    if (!box)
        return nullptr;
    const Made& m = made_.back();
    if (spec.kind == BoxKind::Logical) {
        grid->addWidget(m.placed, row, column, 1, boxSpan + 1);
        return box;
    }
    if (withCaption && !captionText(spec).isEmpty())
        grid->addWidget(captionOf(spec), row, column);
    grid->addWidget(m.placed, row, column + 1, 1, boxSpan);
    return box;
}

QGroupBox* BoxBuilder::group(const QString& title, std::span<const BoxSpec> specs)
{
    auto* frame = new QGroupBox(title, page_);
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const BoxSpec& spec : specs)
        if (place(grid, row, 0, spec))
            ++row;
    return frame;
}

const BoxBuilder::Made* BoxBuilder::made(QStringView field, QStringView table) const
{
    for (const Made& m : made_)
        if (m.field == field && m.table == table)
            return &m;
    return nullptr;
}

QWidget* BoxBuilder::box(QStringView field, QStringView table) const
{
    const Made* m = made(field, table);
    return m ? m->box : nullptr;
}

}  // namespace card
