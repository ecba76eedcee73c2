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
    // "123456, Москва, Тверская, д. 5, корп. 1, кв. 7": the filled parts of an address.
    QString address(QStringView index, QStringView city, QStringView street, QStringView house,
                    QStringView building, QStringView flat) const;

private:
    const data::WorkTable& table_;
    int recno_;
};

// The parts that hold a text, each trimmed, joined by `separator`.
QString joinedNonEmpty(const QStringList& parts, QStringView separator);

}  // namespace documents
