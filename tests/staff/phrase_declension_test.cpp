#include "staff/phrase_declension.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DeclensionCase {
    const char* phrase;
    staff::Animacy animacy;
    const char* genitive;
    const char* dative;
    const char* accusative;
    const char* instrumental;
    const char* prepositional;
};

void PrintTo(const DeclensionCase& c, std::ostream* out) { *out << c.phrase; }

class PhraseDeclension : public ::testing::TestWithParam<DeclensionCase> {};

TEST_P(PhraseDeclension, GuessesTheFiveForms)
{
    const DeclensionCase& c = GetParam();
    const staff::CaseForms f = staff::guessCaseForms(QString::fromUtf8(c.phrase), c.animacy);
    EXPECT_EQ(f.genitive.toStdString(), c.genitive);
    EXPECT_EQ(f.dative.toStdString(), c.dative);
    EXPECT_EQ(f.accusative.toStdString(), c.accusative);
    EXPECT_EQ(f.instrumental.toStdString(), c.instrumental);
    EXPECT_EQ(f.prepositional.toStdString(), c.prepositional);
}

constexpr auto kThing = staff::Animacy::Inanimate;
constexpr auto kPerson = staff::Animacy::Animate;

INSTANTIATE_TEST_SUITE_P(
    Phrases, PhraseDeclension,
    ::testing::Values(
        DeclensionCase{"Отдел кадров", kThing, "Отдела кадров", "Отделу кадров", "Отдел кадров", "Отделом кадров",
                       "Отделе кадров"},
        DeclensionCase{"Главный бухгалтер", kPerson, "Главного бухгалтера", "Главному бухгалтеру",
                       "Главного бухгалтера", "Главным бухгалтером", "Главном бухгалтере"},
        DeclensionCase{"Бухгалтерия", kThing, "Бухгалтерии", "Бухгалтерии", "Бухгалтерию", "Бухгалтерией",
                       "Бухгалтерии"},
        DeclensionCase{"Планово-экономический отдел", kThing, "Планово-экономического отдела",
                       "Планово-экономическому отделу", "Планово-экономический отдел", "Планово-экономическим отделом",
                       "Планово-экономическом отделе"},
        DeclensionCase{"Инженер-программист", kPerson, "Инженера-программиста", "Инженеру-программисту",
                       "Инженера-программиста", "Инженером-программистом", "Инженере-программисте"},
        DeclensionCase{"Менеджер по продажам", kPerson, "Менеджера по продажам", "Менеджеру по продажам",
                       "Менеджера по продажам", "Менеджером по продажам", "Менеджере по продажам"},
        DeclensionCase{"Заместитель директора", kPerson, "Заместителя директора", "Заместителю директора",
                       "Заместителя директора", "Заместителем директора", "Заместителе директора"},
        DeclensionCase{"Старшая медицинская сестра", kPerson, "Старшей медицинской сестры",
                       "Старшей медицинской сестре", "Старшую медицинскую сестру", "Старшей медицинской сестрой",
                       "Старшей медицинской сестре"},
        DeclensionCase{"Уборщица служебных помещений", kPerson, "Уборщицы служебных помещений",
                       "Уборщице служебных помещений", "Уборщицу служебных помещений", "Уборщицей служебных помещений",
                       "Уборщице служебных помещений"},
        DeclensionCase{"Заведующий складом", kPerson, "Заведующего складом", "Заведующему складом",
                       "Заведующего складом", "Заведующим складом", "Заведующем складом"},
        DeclensionCase{"Продавец", kPerson, "Продавца", "Продавцу", "Продавца", "Продавцом", "Продавце"},
        DeclensionCase{"Техническое управление", kThing, "Технического управления", "Техническому управлению",
                       "Техническое управление", "Техническим управлением", "Техническом управлении"},
        DeclensionCase{"Служба охраны труда", kThing, "Службы охраны труда", "Службе охраны труда",
                       "Службу охраны труда", "Службой охраны труда", "Службе охраны труда"},
        DeclensionCase{"Конструкторское бюро", kThing, "Конструкторского бюро", "Конструкторскому бюро",
                       "Конструкторское бюро", "Конструкторским бюро", "Конструкторском бюро"},
        DeclensionCase{"ОТДЕЛ ИТ", kThing, "ОТДЕЛА ИТ", "ОТДЕЛУ ИТ", "ОТДЕЛ ИТ", "ОТДЕЛОМ ИТ", "ОТДЕЛЕ ИТ"},
        DeclensionCase{"Учебная часть", kThing, "Учебной части", "Учебной части", "Учебную часть", "Учебной частью",
                       "Учебной части"},
        DeclensionCase{"Ведущий инженер", kPerson, "Ведущего инженера", "Ведущему инженеру", "Ведущего инженера",
                       "Ведущим инженером", "Ведущем инженере"},
        DeclensionCase{"Санаторий", kThing, "Санатория", "Санаторию", "Санаторий", "Санаторием", "Санатории"},
        DeclensionCase{"Вице-президент", kPerson, "Вице-президента", "Вице-президенту", "Вице-президента",
                       "Вице-президентом", "Вице-президенте"},
        DeclensionCase{"Рабочий по комплексному обслуживанию", kPerson, "Рабочего по комплексному обслуживанию",
                       "Рабочему по комплексному обслуживанию", "Рабочего по комплексному обслуживанию",
                       "Рабочим по комплексному обслуживанию", "Рабочем по комплексному обслуживанию"},
        DeclensionCase{"АХО", kThing, "АХО", "АХО", "АХО", "АХО", "АХО"},
        DeclensionCase{"  ", kThing, "", "", "", "", ""}));

}  // namespace
