#pragma once

#include "documents/engine/field_table.h"
#include "hr_documents/dismissal_order_fields.h"
#include "hr_documents/hire_order_fields.h"
#include "hr_documents/order_report.h"
#include "hr_documents/section_order_fields.h"
#include "hr_documents/transfer_order_fields.h"
#include "hr_documents/vacation_order_fields.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace hr_documents {

// One order as it prints: the fields of our template and, for the orders that have one,
// its report lines.
struct OrderDocument {
    QString templateName;  // t11, t9 …; empty for an order that prints as its report only
    QString baseName;      // the document under shabl/
    documents::engine::FieldTable fields;
    std::optional<OrderReport> report;
};

// How an order of the facts `Facts` prints: the template and the document's name, the
// template's fields and the report's lines, each made from the same facts. An order without
// a template has no fields; one without report lines prints from its template alone.
template <class Facts>
struct OrderRecipe {
    QStringView templateName;
    QStringView baseName;
    documents::engine::FieldTable (*fields)(const Facts&) = nullptr;
    OrderReport (*report)(const Facts&) = nullptr;

    OrderDocument operator()(const Facts& facts) const
    {
        OrderDocument d{templateName.toString(), baseName.toString(), {}, std::nullopt};
        if (fields)
            d.fields = fields(facts);
        if (report)
            d.report = report(facts);
        return d;
    }
};

// Every order the program prints, one row each: a new order is its facts, its fields and
// report lines beside them, and a row here.
inline constexpr OrderRecipe<HireOrderFacts> hireOrder{u"t1", u"prikaz_t1", hireOrderFields, hireOrderReport};
inline constexpr OrderRecipe<DismissalOrderFacts> dismissalOrder{u"t8", u"prikaz_t8", dismissalOrderFields,
                                                                 dismissalOrderReport};
inline constexpr OrderRecipe<VacationOrderFacts> vacationOrder{u"t6", u"prikaz_t6", vacationOrderFields,
                                                               vacationOrderReport};
inline constexpr OrderRecipe<TransferOrderFacts> transferOrder{u"t5", u"prikaz_t5", transferOrderFields,
                                                               transferOrderReport};
inline constexpr OrderRecipe<SalaryOrderFacts> salaryOrder{u"okl", u"prikaz_okl", salaryOrderFields, nullptr};
inline constexpr OrderRecipe<AwardOrderFacts> awardOrder{u"t11", u"prikaz_t11", awardOrderFields, awardOrderReport};
inline constexpr OrderRecipe<PenaltyOrderFacts> penaltyOrder{u"vzysk", u"prikaz_vzysk", penaltyOrderFields, nullptr};
inline constexpr OrderRecipe<TripOrderFacts> tripOrder{u"t9", u"prikaz_t9", tripOrderFields, tripOrderReport};
inline constexpr OrderRecipe<SecondJobOrderFacts> secondJobOrder{{}, u"prikaz_sovmest", nullptr,
                                                                 secondJobOrderReport};

}  // namespace hr_documents
