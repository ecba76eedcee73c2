/*
 * Registers gallery entries for an employee card's dialogs, two directory pickers and an address
 * check result, each under a text key with a maker that returns the widget. A card dialog's maker
 * first writes employee 951 to the database, loads the work tables and makes that employee the
 * current row. It then builds a CardSession on the context and a form on the session. The form
 * holds a reference to the session, so a SessionHolder parented to the form takes the session over
 * and keeps it alive. The pickers and the address result are built from literals and leave the
 * context unused.
 */
#include "gallery.h"

#include "card/address_check_result.h"
#include "card/card_session.h"
#include "card/extra_allowances_form.h"
#include "card/extra_documents_form.h"
#include "card/hire_conditions_form.h"
#include "card/job_description_form.h"
#include "card/military_information_form.h"
#include "card/service_calculation_form.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "register/creation_template.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/directory_picker_form.h"

#include <QLocale>

#include <memory>

namespace {

// A storekeeper hired in 2019 with further allowances, hire conditions and the
// information sent to the military commissariat.
void seedStorekeeper(shell::Context& ctx)
{
    // As the program's start-up sets it.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Set before creationTemplate is called, because that call is handed ctx.g.
    ctx.g.upravl = QStringLiteral("1");
    ctx.g.basaooo = 1;
    ctx.g.basaooo1 = QStringLiteral("ООО «Ромашка»");
    // The template gives the starting row. The loop below then sets the listed fields by name, and
    // a field not listed keeps what the template put there.
    data::FieldValues row = reg::creationTemplate(ctx.g, reg::RowKind::Employee, 951, 951, QStringLiteral("207"));
    // The pay figures are literals that have to agree with one another, as nothing here computes
    // them: 10% of 42000 is 4200, 5% is 2100, and 42000 + 4200 + 2100 + 1500 gives the 49800 in
    // itogo.
    const std::pair<const char*, QVariant> values[] = {
        {"family", QStringLiteral("Кузнецова")},
        {"name", QStringLiteral("Марина")},
        {"name1", QStringLiteral("Олеговна")},
        {"pol", QStringLiteral("жен")},
        {"spod", QStringLiteral("Склад готовой продукции")},
        {"doltru", QStringLiteral("Кладовщик")},
        {"dattru", QDate(2019, 3, 11)},
        {"nprtru", QStringLiteral("ПК42")},
        {"dapri", QDate(2019, 3, 7)},
        {"ndtru", QStringLiteral("ТД-42")},
        {"dztk", QDate(2019, 3, 7)},
        {"hara", QStringLiteral("Постоянная")},
        {"reshim", QStringLiteral("Сменный график")},
        {"prodol", QStringLiteral("На неопределенный срок")},
        {"ispit", 90},
        {"osnov", QStringLiteral("Трудовой договор № ТД-42 от 07.03.2019")},
        {"objaz", QStringLiteral("Принимает товар по количеству и качеству, размещает его на складе, "
                                 "выдает по накладным, ведет учет движения товара, участвует в инвентаризациях.")},
        {"okl", 42000.0},
        {"dokl", 1.0},
        {"nadpro", 10.0},
        {"nadrub", 4200.0},
        {"nadpro1", 5.0},
        {"nadrub1", 2100.0},
        {"upr", 0.0},
        {"kat", 1500.0},
        {"itogo", 49800.0},
        {"stamsm", QStringLiteral("5 лет 9 месяцев 15 дней")},
    };
    for (const auto& [field, value] : values)
        row[QString::fromLatin1(field)] = value;
    (void)data::insertRow(ctx.db, data::declaredTable(u"vade"), row);
    (void)data::insertRow(ctx.db, data::declaredTable(u"sotrdop"),
                          {{QStringLiteral("nfam"), 951}, {QStringLiteral("vdsved0"), QStringLiteral("18.03.2019")},
                           {QStringLiteral("vnsved"), QStringLiteral("117/ВУ")}});
    // The inserts above went to the database, while the cursor is set on tables of ctx.ws, so the
    // tables are loaded after the inserts. Loaded earlier, they would lack row 951 and the locate
    // calls below would not find it.
    for (const char16_t* table : {u"vade", u"sotrdop", u"intsta"})
        (void)data::zapros(ctx.db, ctx.ws, table);
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == 951; });
    // nomrec takes the record number within the loaded table, not the key 951, so it has to be
    // read after locate has moved the cursor.
    ctx.g.nomrec = vade.recno();
    // sotrdop has its own cursor and refers to the employee by nfam, not nono, so it is positioned
    // separately to keep both tables on the same person.
    ctx.ws.table(u"sotrdop").locate(
        [](const data::WorkTable& s, int r) { return s.valueAt(r, u"nfam").toLongLong() == 951; });
}

// Keeps the card session the dialog works on for as long as the dialog lives.
class SessionHolder final : public QObject {
public:
    // Being a child of owner, the holder is deleted by Qt together with the form, and the session
    // goes with it.
    SessionHolder(std::unique_ptr<card::CardSession> session, QObject* owner)
        : QObject(owner), session_(std::move(session))
    {
    }

private:
    // Qt deletes children from the base class destructor, after the form's own destructor body and
    // members are done, so those can still use the session.
    std::unique_ptr<card::CardSession> session_;
};

// Builds a form whose constructor takes just the session. A form that needs a further argument
// repeats these steps in its own maker, as the HireConditionsForm entries do.
template <class Form>
std::unique_ptr<QWidget> withSession(shell::Context& ctx, card::CardMode mode)
{
    auto session = std::make_unique<card::CardSession>(ctx, mode);
    // The form is given the session object itself, not the unique_ptr. Moving the pointer into the
    // holder afterwards leaves the object at the same address, so the form's reference stays
    // valid.
    auto form = std::make_unique<Form>(*session);
    // The bare new does not leak, since the form passed as owner deletes the holder.
    new SessionHolder(std::move(session), form.get());
    return form;
}

// Returns a maker and does no work itself: the seeding and the building of the form run when the
// gallery calls the maker, with the context given then.
template <class Form>
gallery::Maker edit()
{
    return [](shell::Context& ctx) -> std::unique_ptr<QWidget> {
        seedStorekeeper(ctx);
        return withSession<Form>(ctx, card::CardMode::Edit);
    };
}

}  // namespace

// Written out instead of using edit, because HireConditionsForm takes a flag after the session.
// Here Edit mode goes with true; the "vvdopp" entry pairs View mode with false.
GALLERY_CARD_DIALOG("vvdop", [](shell::Context& ctx) -> std::unique_ptr<QWidget> {
    seedStorekeeper(ctx);
    auto session = std::make_unique<card::CardSession>(ctx, card::CardMode::Edit);
    auto form = std::make_unique<card::HireConditionsForm>(*session, true);
    new SessionHolder(std::move(session), form.get());
    return form;
});
GALLERY_CARD_DIALOG("dopnad", edit<card::ExtraAllowancesForm>());
GALLERY_CARD_DIALOG("aa1", edit<card::JobDescriptionForm>());
GALLERY_FORM("dopdok", edit<card::ExtraDocumentsForm>());
GALLERY_FORM("rassta", edit<card::ServiceCalculationForm>());
GALLERY_CARD_DIALOG("voenomer", edit<card::MilitaryInformationForm>());
GALLERY_FORM("vvdopp", [](shell::Context& ctx) -> std::unique_ptr<QWidget> {
    seedStorekeeper(ctx);
    auto session = std::make_unique<card::CardSession>(ctx, card::CardMode::View);
    auto form = std::make_unique<card::HireConditionsForm>(*session, false);
    new SessionHolder(std::move(session), form.get());
    return form;
});
// The entries are pairs of code and explanation, and the last argument, "Б", is the code of the
// second one.
GALLERY_FORM("spgd", [](shell::Context&) {
    return std::make_unique<ui::DirectoryPickerForm>(
        QStringLiteral("spgd"), QStringLiteral("Категория годности"),
        std::vector<ui::PickerEntry>{{QStringLiteral("А"), QStringLiteral("годен к военной службе")},
                                       {QStringLiteral("Б"),
                                        QStringLiteral("годен к военной службе с незначительными ограничениями")},
                                       {QStringLiteral("В"), QStringLiteral("ограниченно годен к военной службе")},
                                       {QStringLiteral("Г"), QStringLiteral("временно не годен к военной службе")},
                                       {QStringLiteral("Д"), QStringLiteral("не годен к военной службе")}},
        QStringLiteral("Пояснение"), QStringLiteral("Б"));
});
// City entries have a name and an empty second field, and the argument that carries "Пояснение" in
// the picker above is accordingly an empty string.
GALLERY_FORM("spgor", [](shell::Context&) {
    std::vector<ui::PickerEntry> cities;
    for (const char16_t* city : {u"Долгопрудный", u"Королёв", u"Красногорск", u"Москва", u"Мытищи", u"Химки"})
        cities.push_back({QString::fromUtf16(city), {}});
    return std::make_unique<ui::DirectoryPickerForm>(QStringLiteral("spgor"),
                                                       QStringLiteral("Город (населенный пункт)"), cities, QString(),
                                                       QStringLiteral("Химки"));
});
// The finding is made by hand, so no address lookup takes place. Its one difference has to match
// the two addresses shown: the index is 141401 in the address passed to the form and 141400 in the
// found one.
GALLERY_FORM("dadataadr", [](shell::Context&) {
    card::AddressFinding finding;
    finding.address = QStringLiteral("141400, Московская обл, г Химки, ул Ленина, д 5, кв 7");
    finding.differences.push_back({QStringLiteral("Почтовый индекс"), QStringLiteral("141401"),
                                   QStringLiteral("141400")});
    return std::make_unique<card::AddressCheckResult>(QStringLiteral("Адрес регистрации"),
                                                      QStringLiteral("Россия, 141401, Химки, Ленина, д 5, кв 7"),
                                                      finding);
});
