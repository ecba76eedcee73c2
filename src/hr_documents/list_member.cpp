#include "hr_documents/list_member.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace hr_documents {

QVariant ListRecord::value(QStringView field) const
{
    const int index = table_.fieldIndex(field);
    if (index < 0) {
        if (missing_ && missing_->isEmpty())
            *missing_ = field.toString();
        return {};
    }
    return table_.valueAt(recno_, index);
}

QString ListRecord::stored(QStringView field) const
{
    return value(field).toString();
}

QString ListRecord::date(QStringView field) const
{
    const QDate d = value(field).toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("  .  .    ");
}

QString ListRecord::whole(QStringView field) const
{
    return QString::number(std::llround(value(field).toDouble()));
}

CellValue trimmedText(QString field)
{
    return [field = std::move(field)](const ListRecord& r, int) { return r.trimmed(field); };
}

CellValue storedText(QString field)
{
    return [field = std::move(field)](const ListRecord& r, int) { return r.stored(field); };
}

CellValue dateText(QString field)
{
    return [field = std::move(field)](const ListRecord& r, int) { return r.date(field); };
}

CellValue wholeNumber(QString field)
{
    return [field = std::move(field)](const ListRecord& r, int) { return r.whole(field); };
}

CellValue tableRowNumber()
{
    return [](const ListRecord& r, int line) { return QString::number(r.tableRow(line)); };
}

CellValue filledDate(QString field)
{
    return [field = std::move(field)](const ListRecord& r, int) {
        const QString shown = r.date(field);
        return shown.trimmed().isEmpty() || shown.at(0).isSpace() ? QString() : shown;
    };
}

CellValue joinedFilled(std::vector<CellValue> parts, QString separator)
{
    return [parts = std::move(parts), separator = std::move(separator)](const ListRecord& r, int line) {
        QStringList filled;
        for (const CellValue& part : parts)
            if (const QString text = part(r, line).trimmed(); !text.isEmpty())
                filled << text;
        return filled.join(separator);
    };
}

ListColumn ordinalColumn()
{
    return {QStringLiteral("№пп"), {}, wholeNumber(QStringLiteral("nn1")), {}, 20};
}

ListColumn textColumn(const QString& header, const QString& field, double wordWidth, const QString& wordHeader)
{
    return {header, wordHeader, trimmedText(field), storedText(field), wordWidth};
}

ListColumn dateColumn(const QString& header, const QString& field, double wordWidth)
{
    return {header, {}, dateText(field), {}, wordWidth};
}

CellValue period(QString from, QString to)
{
    return [from = std::move(from), to = std::move(to)](const ListRecord& r, int) {
        return QStringLiteral("с ") + r.date(from) + QStringLiteral(" по ") + r.date(to);
    };
}

CellValue documentOf(QString kind, QString number, QString date)
{
    return [kind = std::move(kind), number = std::move(number), date = std::move(date)](const ListRecord& r, int) {
        return r.trimmed(kind) + QStringLiteral(", номер ") + r.trimmed(number) + QStringLiteral(", дата ") + r.date(date);
    };
}

const QString& ListColumn::header(documents::engine::Format format, bool allEmployees) const
{
    if (allEmployees && format == documents::engine::Format::Ooxml && !wordAllEmployeesHeader.isEmpty())
        return wordAllEmployeesHeader;
    return format == documents::engine::Format::Ooxml && !wordHeader.isEmpty() ? wordHeader : officeHeader;
}

const CellValue& ListColumn::value(documents::engine::Format format) const
{
    return format == documents::engine::Format::Ooxml && wordValue ? wordValue : officeValue;
}

std::vector<double> officeColumnShares(const ListMember& member)
{
    const int n = static_cast<int>(member.columns.size());
    std::vector<double> separators;
    for (int k = 0; k + 1 < n; ++k) {
        const int shift = k < static_cast<int>(member.separatorShifts.size()) ? member.separatorShifts[static_cast<size_t>(k)] : 0;
        separators.push_back((k + 1) * 10000.0 / n + shift);
    }
    std::vector<double> shares;
    double left = 0;
    for (double separator : separators) {
        shares.push_back(separator - left);
        left = separator;
    }
    if (n > 0)
        shares.push_back(10000.0 - left);
    return shares;
}

std::vector<double> wordColumnWidths(const ListMember& member)
{
    std::vector<double> widths;
    for (const ListColumn& column : member.columns)
        widths.push_back(column.wordWidth);
    return widths;
}

namespace {

// The room the longest word of `heading` needs in a Word table cell, in points: the
// template's face (Times New Roman) at `pointSize`, with the cell's margins either side.
// Word breaks a line at a blank and after a hyphen. 0 where no fonts can be measured.
double longestWordRoom(const QString& heading, double pointSize)
{
    if (heading.trimmed().isEmpty() || pointSize <= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    // Measured large and scaled down, so that neither the screen's resolution nor hinting
    // rounds the advances.
    constexpr int measuredPixels = 1000;
    QFont face(QStringLiteral("Times New Roman"));
    face.setPixelSize(measuredPixels);
    face.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(face);
    static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
    double widest = 0;
    for (const QString& word : heading.split(breaks, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    if (widest <= 0)
        return 0;
    // Both cell margins (57 twips each, as the tables are written) and half a point for
    // the word processor's own rounding.
    constexpr double cellMargins = 2 * 57 / 20.0;
    return widest * pointSize / measuredPixels + cellMargins + 0.5;
}

}  // namespace

std::vector<double> fittedWidths(std::vector<double> widths, std::optional<double> textWidth,
                                 const std::vector<QString>& headings, double headingPointSize)
{
    const size_t n = widths.size();
    double total = 0;
    for (double width : widths)
        total += width;
    std::vector<double> floors(n, 0);
    bool wordsFit = true;
    for (size_t i = 0; i < n && i < headings.size(); ++i) {
        floors[i] = longestWordRoom(headings[i], headingPointSize);
        wordsFit = wordsFit && widths[i] >= floors[i];
    }
    const bool pageFits = !textWidth || *textWidth <= 0 || total <= *textWidth;
    if (pageFits && wordsFit)
        return widths;
    // Word writes widths in whole twentieths of a point: a little below the room, so
    // that their rounding never takes the table past the margin.
    const double room = pageFits ? total : *textWidth - 0.05 * static_cast<double>(n);
    double floorsTotal = 0;
    for (double f : floors)
        floorsTotal += f;
    if (floorsTotal > room || total <= 0) {
        // Even the words alone are wider than the page: every column gives in alike.
        const double scale = total > 0 ? room / total : 0;
        for (double& width : widths)
            width *= scale;
        return widths;
    }
    // A column whose heading would break inside a word keeps the room of that word; the
    // others share what is left in proportion to their own widths. Keeping one column may
    // narrow the rest below their words, so this goes on until none is left.
    std::vector<bool> kept(n, false);
    double scale = 1;
    for (bool changed = true; changed;) {
        changed = false;
        double free = room;
        double shared = 0;
        for (size_t i = 0; i < n; ++i) {
            if (kept[i])
                free -= floors[i];
            else
                shared += widths[i];
        }
        if (shared <= 0)
            break;
        scale = free / shared;
        for (size_t i = 0; i < n; ++i)
            if (!kept[i] && widths[i] * scale < floors[i]) {
                kept[i] = true;
                changed = true;
            }
    }
    for (size_t i = 0; i < n; ++i)
        widths[i] = kept[i] ? floors[i] : widths[i] * scale;
    return widths;
}

}  // namespace hr_documents
