#include "staff/small_directories.h"

#include <vector>

namespace staff {

namespace {

const std::vector<SmallDirectory>& smallDirectories()
{
    static const std::vector<SmallDirectory> all = [] {
        const struct {
            const char* table;
            const char* caption;
            const char* header;
        } described[] = {
            {"sprodd", "Справочник степеней родства", "Степень родства"},
            {"spattest1", "Справочник сведений об аттестации", "Сведения об аттестации"},
            {"spattest2", "Справочник решений аттестационной комиссии", "Решение комиссии"},
            {"spattest3", "Справочник оснований проведения аттестации", "Основание проведения аттестации"},
            {"sppovkv1spr", "Справочник сведений о повышении квалификации", "Сведения о повышении квалификации"},
            {"sppovkv2spr", "Справочник видов повышения квалификации", "Вид повышения"},
            {"sppovkv3spr", "Справочник учебных учреждений", "Наименование учреждения"},
            {"sppovkv4spr", "Справочник видов документов", "Вид документа"},
            {"sppovkv5spr", "Справочник оснований повышения квалификации", "Основание повышения"},
            {"spperep1spr", "Справочник сведений о переподготовке", "Сведения о переподготовке"},
            {"spperep2spr", "Справочник видов переподготовки", "Вид переподготовки"},
            {"spperep3spr", "Справочник учебных учреждений", "Наименование учреждения"},
            {"spperep4spr", "Справочник видов документов", "Вид документа"},
            {"spperep5spr", "Справочник оснований для переподготовки", "Основание для переподготовки"},
            {"spspmat1", "Справочник сведений о материальной ответственности",
             "Сведения о материальной ответственности"},
            {"spspmat2", "Справочник выполняемых работ", "Наименование выполняемой работы"},
            {"spspmat3", "Справочник: с чем связана работа", "Работа связана с"},
            {"spspmat4", "Справочник вверяемых ценностей", "Наименование ценностей"},
            {"spprv", "Справочник видов перевода", "Вид перевода"},
            {"spspokl1", "Справочник тем приказов", "Тема приказа"},
            {"spspokl2", "Справочник содержания приказов", "Содержание"},
        };
        std::vector<SmallDirectory> out;
        for (const auto& d : described)
            out.push_back({QString::fromLatin1(d.table), QString::fromUtf8(d.caption), QString::fromUtf8(d.header)});
        return out;
    }();
    return all;
}

}  // namespace

const SmallDirectory* findSmallDirectory(QStringView table)
{
    for (const SmallDirectory& d : smallDirectories())
        if (d.table == table)
            return &d;
    return nullptr;
}

}  // namespace staff
