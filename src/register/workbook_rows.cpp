#include "register/workbook_rows.h"

#include "register/workbook_columns.h"

#include <algorithm>

namespace reg {

namespace {

QString cell(const QStringList& cells, int column)
{
    return column < cells.size() ? cells[column].trimmed() : QString();
}

// A control character (a tab and line breaks aside) is typed into no cell: it comes from
// bytes of the file read as text. The control characters are U+0000 to U+001F and U+007F
// to U+009F, a set Unicode never changes.
bool holdsControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) {
        const char16_t c = ch.unicode();
        return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c <= 0x9F);
    });
}

QString controlRefusal(int sheetRow, int column)
{
    return QStringLiteral("В строке %1, столбце %2 стоят непечатаемые знаки, которых не бывает в тексте ячейки: файл "
                          "поврежден.")
        .arg(sheetRow)
        .arg(columnLetter(column));
}

constexpr int kSurname = 1;     // B
constexpr int kDepartment = 4;  // E
constexpr int kPosition = 5;    // F

}  // namespace

QString checkTitleRow(const QStringList& titles)
{
    for (int c = 0; c < kWorkbookColumnCount; ++c)
        if (holdsControl(cell(titles, c)))
            return controlRefusal(1, c);
    for (int c = 0; c < kWorkbookColumnCount; ++c)
        if (cell(titles, c).isEmpty())
            return QStringLiteral("В первой строке, столбце %1 нет заголовка: первая строка листа должна нести заголовки "
                                  "всех столбцов от A до DJ, а под ними - по одному сотруднику в строке. Лист не похож на "
                                  "список сотрудников (или файл поврежден).")
                .arg(columnLetter(c));
    return {};
}

bool isEmptyRow(const QStringList& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString& text) { return text.trimmed().isEmpty(); });
}

QString checkRowHolds(const QStringList& cells, int sheetRow)
{
    for (int c = 0; c < kWorkbookColumnCount; ++c)
        if (holdsControl(cell(cells, c)))
            return controlRefusal(sheetRow, c);
    const QString surname = cell(cells, kSurname);
    if (!surname.isEmpty()) {
        if (std::none_of(surname.begin(), surname.end(), [](QChar ch) { return ch.isLetter(); }))
            return QStringLiteral("В строке %1, столбце B вместо фамилии стоит «%2».").arg(sheetRow).arg(surname);
        return {};
    }
    // A name, a patronymic or a birth date belong to a person: the surname is missing.
    const std::pair<int, const char*> personal[] = {{2, "имя"}, {3, "отчество"}, {8, "дата рождения"}};
    for (const auto& [column, what] : personal)
        if (!cell(cells, column).isEmpty())
            return QStringLiteral("В строке %1, столбце B нет фамилии, хотя в столбце %2 стоит %3 «%4».")
                .arg(sheetRow)
                .arg(columnLetter(column), QString::fromUtf8(what), cell(cells, column));
    // Without a surname the row is a vacancy, which needs its department and position.
    if (cell(cells, kDepartment).isEmpty())
        return QStringLiteral("В строке %1, столбце E не указано подразделение: строка без фамилии - вакансия, а у "
                              "вакансии должны быть подразделение (E) и должность (F).")
            .arg(sheetRow);
    if (cell(cells, kPosition).isEmpty())
        return QStringLiteral("В строке %1, столбце F не указана должность: строка без фамилии - вакансия, а у "
                              "вакансии должны быть подразделение (E) и должность (F).")
            .arg(sheetRow);
    return {};
}

}  // namespace reg
