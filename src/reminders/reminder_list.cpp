/*
 * Builds the dialog that shows one kind of reminder as a coloured, read-only grid and prints it.
 * The constructor works in a fixed order: it fills the scope, computes the lines from it, then
 * lays out the grid from those lines. The tables are read during construction; afterwards report
 * and print use the stored lines and scope, so the printout has the same dates and days left as
 * the screen even when the clock has passed midnight.
 */
#include "reminders/reminder_list.h"

#include "data/work/values.h"
#include "shell/button_picture.h"
#include "shell/context.h"
#include "shell/form_variant.h"
#include "shell/globals.h"
#include "shell/print_icon.h"
#include "shell/report_printer.h"
#include "ui/read_only_list.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace reminders {

namespace {

// The legend labels at the bottom of the form repeat these two colours in their style sheets, so a
// change here must be made there as well.
const QColor kOverdue(255, 214, 214);
const QColor kToday(255, 243, 196);

QSize formSize(shell::FormVariant variant)
{
    switch (variant) {
    case shell::FormVariant::Plain: return {770, 460};
    case shell::FormVariant::Q: return {980, 620};
    case shell::FormVariant::Z: return {1160, 820};
    }
    // Reached for a value outside the enumerators, which gets the Plain size.
    return {770, 460};
}

// The returned item has no owner yet; the model takes it over when its row is appended. The colour
// is decided per cell from the line, so a row is coloured evenly as long as all its cells get the
// same line. Vertical centring is added here, so callers give the horizontal part alone.
QStandardItem* cell(const QString& text, const ReminderLine& line, Qt::Alignment align = Qt::AlignLeft)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(align | Qt::AlignVCenter);
    if (line.overdue())
        item->setBackground(kOverdue);
    else if (line.daysLeft == 0)
        item->setBackground(kToday);
    return item;
}

}  // namespace

ReminderList::ReminderList(shell::Context& ctx, ReminderKind kind, const data::WorkTable& examined,
                           const data::WorkTable& vade, int days, QWidget* parent)
    : QDialog(parent), ctx_(ctx), kind_(reminderKind(kind))
{
    scope_.basaooo = ctx.g.basaooo;
    scope_.upravl = ctx.g.upravl;
    scope_.days = days;
    scope_.today = QDate::currentDate();
    // Must be filled before reminderLines runs: a section record without an organisation of its
    // own is looked up here, and a missing employee counts as not ours, so such records would
    // silently drop out of the list.
    if (kind_.source == ReminderSource::SectionRecord)
        scope_.employeeIsOurs = employeeOrganisations(vade, scope_.upravl);
    lines_ = reminderLines(kind_, examined, vade, scope_);

    const shell::FormVariant variant = shell::formVariant(ctx.g.v1);
    setObjectName(shell::variantName(kind_.listForm.toString(), variant));
    setWindowTitle(kind_.caption.toString());
    if (variant != shell::FormVariant::Plain) {
        QFont f = font();
        // Done before the child widgets are made, so that the title's size and the row height of
        // the grid are derived from the enlarged font. A base of 9 points becomes 11 for Z and 10
        // for Q.
        f.setPointSizeF(f.pointSizeF() + (variant == shell::FormVariant::Z ? 2 : 1));
        setFont(f);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    auto* title = new QLabel(kind_.caption.toString(), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    title->setFont(bold);
    layout->addWidget(title);
    auto* scopeLine = new QLabel(this);
    scopeLine->setObjectName(QStringLiteral("scope"));
    // The organisation's name becomes part of this text; the plain format keeps characters such as
    // < from being taken as markup.
    scopeLine->setTextFormat(Qt::PlainText);
    QString scopeText = QStringLiteral("На %1 — сроки в ближайшие %2 дн. и просроченные")
                            .arg(data::dateText(scope_.today))
                            .arg(days);
    if (!ctx.g.basaooo1.trimmed().isEmpty())
        scopeText = ctx.g.basaooo1.trimmed() + QStringLiteral(". ") + scopeText;
    scopeLine->setText(scopeText);
    layout->addWidget(scopeLine);

    const bool detail = !kind_.detailCaption.isEmpty();
    QStringList headers = {QStringLiteral("№"), QStringLiteral("Фамилия Имя Отчество"), QStringLiteral("Таб. №"),
                           QStringLiteral("Отдел")};
    if (detail)
        headers << kind_.detailCaption.toString();
    headers << kind_.dateCaption.toString() << QStringLiteral("Осталось дней");
    auto* model = new QStandardItemModel(0, static_cast<int>(headers.size()), this);
    model->setHorizontalHeaderLabels(headers);
    int n = 0;
    for (const ReminderLine& line : lines_) {
        QList<QStandardItem*> row = {cell(QString::number(++n), line, Qt::AlignRight), cell(line.name, line),
                                     cell(line.tn, line), cell(line.department, line)};
        // A cell must be added exactly when the header was, or the date and the days left shift by
        // one column.
        if (detail)
            row << cell(line.detail, line);
        row << cell(data::dateText(line.date), line, Qt::AlignHCenter)
            << cell(daysLeftText(line.daysLeft), line, Qt::AlignHCenter);
        model->appendRow(row);
    }
    auto* grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setModel(model);
    // Only the rows due today or overdue are coloured.
    ui::makeReadOnlyList(*grid, ui::ListLook::Own);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->setWordWrap(false);
    QHeaderView* header = grid->horizontalHeader();
    header->setHighlightSections(false);
    // The person and the date keep their full width; the department and what the record
    // is give way.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column numbers follow the headers: 3 is the department and 4 the detail. Without a detail,
    // column 4 is the date, hence the condition below.
    header->setSectionResizeMode(3, QHeaderView::Stretch);
    if (detail)
        header->setSectionResizeMode(4, QHeaderView::Stretch);
    header->setMinimumSectionSize(40);
    header->setTextElideMode(Qt::ElideRight);
    layout->addWidget(grid, 1);

    auto* empty = new QLabel(QStringLiteral("Сроков, о которых нужно напомнить, нет."), this);
    empty->setObjectName(QStringLiteral("nothingDue"));
    empty->setVisible(lines_.empty());
    layout->addWidget(empty);

    auto* bottom = new QHBoxLayout;
    auto* legendOverdue = new QLabel(QStringLiteral(" просрочено "), this);
    legendOverdue->setStyleSheet(QStringLiteral("background: rgb(255, 214, 214); border: 1px solid rgb(190, 150, 150);"));
    auto* legendToday = new QLabel(QStringLiteral(" сегодня "), this);
    legendToday->setStyleSheet(QStringLiteral("background: rgb(255, 243, 196); border: 1px solid rgb(200, 180, 120);"));
    bottom->addWidget(legendOverdue, 0, Qt::AlignVCenter);
    bottom->addWidget(legendToday, 0, Qt::AlignVCenter);
    bottom->addStretch(1);
    auto* printButton = new QToolButton(this);
    printButton->setObjectName(QStringLiteral("printButton"));
    shell::showPictureOnly(*printButton, shell::printIcon, QStringLiteral("Печать списка"), 32);
    connect(printButton, &QToolButton::clicked, this, &ReminderList::print);
    bottom->addWidget(printButton);
    bottom->addSpacing(8);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then close
    // the list.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    resize(formSize(variant));
    // No row is selected at first, so that the colours of the nearest dates show.
    grid->setFocus();
}

ReminderList::~ReminderList() = default;

ui::Report ReminderList::report() const { return reminderReport(kind_, lines_, scope_, ctx_.g.basaooo1); }

void ReminderList::print() { shell::printReport(ctx_.prompter, this, report(), true); }

}  // namespace reminders
