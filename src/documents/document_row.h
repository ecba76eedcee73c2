#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace data {
class WorkTable;
}

namespace documents {

// One row of a working table as the personnel documents print it.
class DocumentRow {
public:
    DocumentRow(const data::WorkTable& table, int recno) : table_(table), recno_(recno) {}

    // The field's text, trimmed.
    QString text(QStringView field) const;
    // The field's date as the documents print it ("02.03.2020"), empty for none.
    QString date(QStringView field) const;

private:
    const data::WorkTable& table_;
    int recno_;
};

// The parts that hold a text, each trimmed, joined by `separator`.
QString joinedNonEmpty(const QStringList& parts, QStringView separator);
// A paper by its date and number, "от 01.03.2025 № ПК15", each part only when it is known.
QString datedNumber(const QString& date, const QString& number);
// A dismissal ground with its article, as a labour-book entry writes them: "по инициативе
// работника, пункт 3 части первой статьи 77 ТК РФ" (a comma the ground already ends with
// is not doubled); either alone when the other is empty.
QString groundWithArticle(const QString& ground, const QString& article);
// The order behind a record as its ground column prints it: "55-о, 20.06.2023", the number
// or the date alone when the other is missing (an empty date may come as its picture
// "  .  .    "), empty for neither.
QString orderReference(const QString& number, const QString& date);

}  // namespace documents
