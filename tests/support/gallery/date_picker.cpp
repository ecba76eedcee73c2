#include "gallery.h"

#include "ui/date_picker.h"

#include <QDate>

// Opened on a day other than today, so that the picture shows both the choice and today.
GALLERY_FORM("date_picker", [](shell::Context&) {
    return std::make_unique<ui::DatePicker>(nullptr, QDate::currentDate().addDays(-9));
});
