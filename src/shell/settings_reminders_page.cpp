/*
 * Builds the reminders tab from two constant lists, turning each entry into a grid row with a
 * switch and a number of days. The entry's table name picks which of the caller's two binders gets
 * both editors. Nothing is loaded or saved here; that is the binders' work.
 */
#include "shell/settings_reminders_page.h"

#include "ui/field_binder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <array>

namespace shell {

namespace {

// One reminder: its table, the column of the switch, the column of the days, and the caption. The
// table is "nap" or "opomed"; the page treats whatever is not "nap" as "opomed".
struct ReminderSetting {
    const char* table;
    const char* flag;
    const char* days;
    const char16_t* caption;
};

// In the order the start-up checks them.
constexpr std::array<ReminderSetting, 8> kSectionReminders{{
    {"opomed", "kl3", "za3", u"События"},
    {"opomed", "kl4", "za4", u"Медицинские обследования"},
    {"opomed", "kl", "za", u"Медицинские книжки"},
    {"opomed", "kl5", "za5", u"Аттестации"},
    {"opomed", "kl6", "za6", u"Инструктажи по ТБ"},
    {"opomed", "kl7", "za7", u"Отпуска"},
    {"opomed", "kl1", "za1", u"Повышение квалификации"},
    {"opomed", "kl2", "za2", u"Переподготовка"},
}};

// Column numbers do not follow the display order: `kl5` with `kol5` stands fourth. Pair the
// columns by entry, not by position.
constexpr std::array<ReminderSetting, 6> kEmployeeReminders{{
    {"nap", "kl", "kol", u"Дни рождения"},
    {"nap", "kl1", "kol1", u"Окончание регистрации"},
    {"nap", "kl2", "kol2", u"Разрешение на работу или патент"},
    {"nap", "kl5", "kol5", u"Срок действия паспорта"},
    {"nap", "kl3", "kol3", u"Водительское удостоверение"},
    {"nap", "kl4", "kol4", u"Окончание трудового договора"},
}};

QString editorName(const QString& table, const char* field) { return table + QLatin1Char('.') + QString::fromLatin1(field); }

}  // namespace

QWidget* reminderSettingsPage(ui::FieldBinder& nap, ui::FieldBinder& opomed)
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    // The list parameter is generic because arrays of 8 and 6 entries are different types.
    auto group = [&](const QString& title, const auto& settings) {
        auto* box = new QGroupBox(title, page);
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(4);
        grid->addWidget(new QLabel(QStringLiteral("Напоминать"), box), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("за дней"), box), 0, 1);
        // Row 0 holds the headings. Eight entries fill rows 1 to 8 and leave `row` at 9, the empty
        // row that gets the stretch below.
        int row = 1;
        for (const ReminderSetting& s : settings) {
            const QString table = QString::fromLatin1(s.table);
            ui::FieldBinder* binder = table == u"nap" ? &nap : &opomed;
            auto* on = new QCheckBox(QString::fromUtf16(s.caption), box);
            on->setObjectName(editorName(table, s.flag));
            binder->bindCheck(on, QString::fromLatin1(s.flag));
            auto* days = new QSpinBox(box);
            days->setObjectName(editorName(table, s.days));
            // Set before binding: a spin box starts with a maximum of 99 and would cut a stored
            // 120 down to it.
            days->setRange(0, 3650);
            binder->bindNumber(days, QString::fromLatin1(s.days));
            grid->addWidget(on, row, 0);
            grid->addWidget(days, row, 1);
            ++row;
        }
        grid->setRowStretch(row, 1);
        grid->setColumnStretch(0, 1);
        layout->addWidget(box, 1);
    };
    group(QStringLiteral("Разделы личного дела"), kSectionReminders);
    group(QStringLiteral("Данные сотрудника"), kEmployeeReminders);
    return page;
}

}  // namespace shell
