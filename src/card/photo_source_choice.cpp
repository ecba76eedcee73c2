/*
 * Shows the photo source as three radio buttons and keeps it in step with the first row of `kff`.
 * The constructor selects the stored source before it connects the group's signal; from then on a
 * user's click goes straight to a save. A failed save reports its status and reads the row again
 * to put the buttons back.
 */
#include "card/photo_source_choice.h"

#include "data/core/error_handler.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace card {

namespace {

// Null when `kff` is not open or has no rows; otherwise its cursor is left on the first row, which
// the `value` calls in `storedSource` read.
data::WorkTable* kffRow(shell::Context& ctx)
{
    if (!ctx.ws.isOpen(u"kff"))
        return nullptr;
    data::WorkTable& kff = ctx.ws.table(u"kff");
    kff.first();
    return kff.eof() ? nullptr : &kff;
}

// The choice the shared row holds; "Файл" without a row.
PhotoSourceChoice::Source storedSource(shell::Context& ctx)
{
    const data::WorkTable* kff = kffRow(ctx);
    if (!kff)
        return PhotoSourceChoice::File;
    if (kff->value(u"kf").toBool())
        return PhotoSourceChoice::Camera;
    return kff->value(u"kf1").toBool() ? PhotoSourceChoice::Scanner : PhotoSourceChoice::File;
}

}  // namespace

PhotoSourceChoice::PhotoSourceChoice(shell::Context& ctx, QWidget* parent)
    : QGroupBox(parent), ctx_(ctx), group_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Optiongroup1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
    // The ids run 1, 2, 3 in caption order and must match the `Source` values, because ids and
    // enum values are cast into each other.
    int id = Camera;
    for (const QString& caption : {QStringLiteral("Камера"), QStringLiteral("Файл"), QStringLiteral("Сканер")}) {
        auto* option = new QRadioButton(caption, this);
        option->setObjectName(QStringLiteral("Option%1").arg(id));
        group_->addButton(option, id++);
        layout->addWidget(option);
    }
    show(storedSource(ctx_));
    // A change of choice toggles two buttons, one off and one on; only the one going on is saved.
    connect(group_, &QButtonGroup::idToggled, this, [this](int chosen, bool on) {
        if (on)
            write(static_cast<Source>(chosen));
    });
}

PhotoSourceChoice::Source PhotoSourceChoice::source() const
{
    return static_cast<Source>(group_->checkedId());
}

void PhotoSourceChoice::show(Source source)
{
    // Blocking the group keeps `idToggled` from firing, so showing a stored choice does not save
    // it again.
    const QSignalBlocker quiet(group_);
    group_->button(source)->setChecked(true);
}

void PhotoSourceChoice::write(Source source)
{
    const bool camera = source == Camera;
    const bool scanner = source == Scanner;
    const data::Status s = data::saveSetting(ctx_.db, ctx_.ws, data::declaredTable(u"kff"),
                                             {{QStringLiteral("kf"), camera}, {QStringLiteral("kf1"), scanner}});
    if (!s.ok()) {
        ctx_.errors.report(s);
        show(storedSource(ctx_));
    }
}

}  // namespace card
