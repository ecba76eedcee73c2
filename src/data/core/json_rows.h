#pragma once

#include <QString>
#include <QVariant>
#include <QStringView>

#include <span>

namespace data {

// The text of a JSON array of rows, each an array of a whole-number key and texts, as a
// statement of Dialect::updateFromJsonRows takes it, or of values, as one of
// Dialect::insertFromJsonRows does; written straight into one string, for tens of thousands
// of rows at a time.
class JsonRows {
public:
    void add(qint64 key, std::span<const QString> texts);
    // A row of server values (Dialect::insertFromJsonRows): each as its text, a number with
    // the digits a bound one keeps, NULL as null.
    void add(std::span<const QVariant> values);
    // The rows of `other` after these, `other` left empty: parts of one array can be written
    // on several threads and joined.
    void append(JsonRows&& other);
    bool isEmpty() const { return text_.isEmpty(); }
    // The array, and the writer empty again.
    QString take();

private:
    QString text_;
};

}  // namespace data
