#include "register/list_workbook.h"

#include "data/core/private_files.h"
#include "data/work/values.h"
#include "documents/engine/deflated_blocks.h"
#include "documents/engine/package.h"
#include "register/list_workbook_parts.h"
#include "staff/employee_record.h"

#include <QDateTime>
#include <QFileInfo>

#include <charconv>
#include <memory>

namespace reg {

namespace {

const std::array<QString, 10>& headers()
{
    static const std::array<QString, 10> h{
        QStringLiteral("№пп"),
        QStringLiteral("Таб.№"),
        QStringLiteral("Фамилия/Имя/Отчество"),
        QStringLiteral("Структурное подразделение(Отдел)"),
        QStringLiteral("Должность"),
        QStringLiteral("Дата приема на работу"),
        QStringLiteral("Срок договора"),
        QStringLiteral("Стаж работы общий"),
        QStringLiteral("Стаж работы непрерывный"),
        QStringLiteral("Стаж работы на предприятии"),
    };
    return h;
}

// The longest text a cell takes, in characters (Excel's limit).
constexpr qsizetype kMostInCell = 32767;

// The sheet's rows as the sheet part's XML, a row at a time: every text inline in its cell.
class SheetXml {
public:
    explicit SheetXml(documents::engine::DeflatedText& part) : part_(part) { xml_.reserve(4096); }

    void beginRow(int row)
    {
        row_ = row;
        xml_ += "<row r=\"";
        number(row + 1);
        xml_ += "\">";
    }
    void endRow()
    {
        xml_ += "</row>";
        part_.append(xml_);
        xml_.clear();
    }
    // An empty text is a blank cell with the format. `blankFirst` puts a blank before the text.
    void text(int column, QStringView value, int format, bool blankFirst = false)
    {
        if (value.size() + (blankFirst ? 1 : 0) > kMostInCell) {
            tooLong_ = true;
            return;
        }
        if (value.isEmpty() && !blankFirst) {
            blank(column, format);
            return;
        }
        const QByteArray utf8 = value.toUtf8();
        cellStart(column, format);
        xml_ += " t=\"inlineStr\"><is><t";
        // Blanks at either end are the text's own: without the mark a reader drops them.
        const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
        if (blankFirst || isBlank(utf8.front()) || isBlank(utf8.back()))
            xml_ += " xml:space=\"preserve\"";
        xml_ += '>';
        if (blankFirst)
            xml_ += ' ';
        escaped(utf8);
        xml_ += "</t></is></c>";
    }
    void blank(int column, int format)
    {
        cellStart(column, format);
        xml_ += "/>";
    }
    // A text longer than a cell takes was met: the workbook is not to be written.
    bool tooLong() const { return tooLong_; }

private:
    void number(int n)
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        xml_.append(digits, end - digits);
    }
    void cellStart(int column, int format)
    {
        xml_ += "<c r=\"";
        xml_ += static_cast<char>('A' + column);
        number(row_ + 1);
        xml_ += "\" s=\"";
        number(format);
        xml_ += '"';
    }
    // The markup characters as entities and the control characters XML has no place for
    // as Excel's _xHHHH_ (tab and line feed stay as they are).
    void escaped(const QByteArray& utf8)
    {
        static const char hex[] = "0123456789ABCDEF";
        for (const char c : utf8) {
            switch (c) {
            case '&': xml_ += "&amp;"; break;
            case '<': xml_ += "&lt;"; break;
            case '>': xml_ += "&gt;"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                    const char code[] = {'_', 'x', '0', '0', hex[(c >> 4) & 0xf], hex[c & 0xf], '_'};
                    xml_.append(code, sizeof code);
                } else {
                    xml_ += c;
                }
            }
        }
    }

    documents::engine::DeflatedText& part_;
    QByteArray xml_;
    int row_ = 0;
    bool tooLong_ = false;
};

}  // namespace

ListSheetRows listSheetRows(const data::WorkTable& sotrud1)
{
    const int pornom = sotrud1.fieldIndex(u"pornom"), vibex = sotrud1.fieldIndex(u"vibex"),
              tn = sotrud1.fieldIndex(u"tn"), spod = sotrud1.fieldIndex(u"spod"), doltru = sotrud1.fieldIndex(u"doltru"),
              dattru = sotrud1.fieldIndex(u"dattru"), sdtru = sotrud1.fieldIndex(u"sdtru"),
              staob = sotrud1.fieldIndex(u"staob"), stanep = sotrud1.fieldIndex(u"stanep"),
              stamsm = sotrud1.fieldIndex(u"stamsm");
    return [&sotrud1, recno = 0, pornom, vibex, tn, spod, doltru, dattru, sdtru, staob, stanep,
            stamsm](ListSheetRow& row) mutable {
        while (++recno <= sotrud1.recordCount()) {
            if (sotrud1.isDeleted(recno) || !sotrud1.valueAt(recno, vibex).toBool())
                continue;
            QString spare;
            const auto text = [&](int field) { return sotrud1.textAt(recno, field, spare).toString(); };
            const auto trimmed = [&](int field) { return sotrud1.textAt(recno, field, spare).trimmed().toString(); };
            row = {QString::number(sotrud1.valueAt(recno, pornom).toLongLong()), trimmed(tn),
                   staff::fullName(sotrud1, recno), trimmed(spod), trimmed(doltru),
                   data::dateText(sotrud1.valueAt(recno, dattru).toDate()),
                   data::dateText(sotrud1.valueAt(recno, sdtru).toDate()), text(staob), text(stanep), text(stamsm)};
            return true;
        }
        return false;
    };
}

QString writeListWorkbook(const QString& file, const ListSheetRows& rows, int total, ListSheetLayout layout,
                          const QString& root)
{
    using namespace list_parts;
    const bool suite = layout == ListSheetLayout::OfficeSuite;
    const SheetPlan plan = planOf(layout);
    // The sheet's text is deflated as its rows come, a block at a time on other threads:
    // only the packed text of a long list is held.
    auto sheet = std::make_shared<documents::engine::DeflatedText>();
    SheetXml xml(*sheet);
    const QString title = QStringLiteral("Список сотрудников");
    if (suite) {  // the title merged over the ten columns
        xml.beginRow(0);
        xml.text(0, title, plan.title);
        for (int c = 1; c < 10; ++c)
            xml.blank(c, plan.title);
    } else {
        xml.beginRow(1);
        xml.text(plan.titleColumn, title, plan.title);
    }
    xml.endRow();
    xml.beginRow(plan.headerRow);
    for (int c = 0; c < 10; ++c)
        xml.text(c, headers()[c], plan.header);
    xml.endRow();

    int r = plan.headerRow + 1;
    for (ListSheetRow row; rows(row); ++r) {
        xml.beginRow(r);
        for (int c = 0; c < 10; ++c) {
            // The office suite gets the service texts trimmed; Excel gets a blank before
            // every value up to the end of contract, as its users are used to seeing it.
            const QStringView value(row[c]);
            if (suite && c >= 7)
                xml.text(c, value.trimmed(), plan.cell);
            else if (!suite && c < 7)
                xml.text(c, value.trimmed(), plan.cell, true);
            else
                xml.text(c, value, plan.cell);
        }
        xml.endRow();
    }
    if (suite) {  // the formatted block reaches one row beyond the last data row
        xml.beginRow(r);
        for (int c = 0; c < 10; ++c)
            xml.blank(c, plan.below);
        xml.endRow();
    }
    xml.beginRow(r + 1);
    xml.text(2, QStringLiteral(" Всего:   ") + QString::number(total), plan.total);
    xml.endRow();
    sheet->append(sheetTail(layout));
    sheet->finish(sheetHead(layout, r + 1));
    if (xml.tooLong())
        return QStringLiteral("ошибка записи таблицы: в ячейке больше %1 знаков").arg(kMostInCell);

    documents::engine::Package package;
    package.setPart(QStringLiteral("[Content_Types].xml"), contentTypes());
    package.setPart(QStringLiteral("_rels/.rels"), packageRelations());
    package.setPart(QStringLiteral("docProps/app.xml"), appProperties());
    package.setPart(QStringLiteral("docProps/core.xml"), coreProperties(QDateTime::currentDateTimeUtc()));
    package.setPart(QStringLiteral("xl/workbook.xml"), workbook());
    package.setPart(QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelations());
    package.setPart(QStringLiteral("xl/styles.xml"), styles(layout));
    package.setPart(QStringLiteral("xl/theme/theme1.xml"), theme());
    package.setPart(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    QString why;
    const std::optional<QByteArray> bytes = documents::engine::writePackage(package, &why);
    if (!bytes)
        return QStringLiteral("ошибка записи таблицы: ") + why;
    return data::writePrivateFile(root.isEmpty() ? QFileInfo(file).absolutePath() : root, file, *bytes);
}

}  // namespace reg
