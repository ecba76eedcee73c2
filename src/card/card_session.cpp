/*
 * Holds what the parts of one open card share: a field binder for `vade`, one for `sotrdop`, and
 * the lists of steps the parts register. The binders ask for their record number through a
 * callback instead of keeping one, so they follow the card to another employee. A refresh updates
 * the boxes of both binders first and then runs its steps in the order they were added.
 */
#include "card/card_session.h"

#include "data/core/error_handler.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QGuiApplication>

namespace card {

CardSession::CardSession(shell::Context& context, CardMode cardMode, shell::FormVariant formVariant)
    : ctx(context), mode(cardMode), layout(cardLayout(formVariant)), variant(formVariant)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    data::WorkTable& sotrdop = ctx.ws.table(u"sotrdop");
    employeeFields_ = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, data::declaredTable(u"vade"), vade);
    extraFields_ = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, data::declaredTable(u"sotrdop"), sotrdop);
    employeeFields_->setRecordSource([this] { return record(); });
    // Past the end of `sotrdop` there is no additional record, which 0 tells the binder; the
    // ground picker likewise writes there only when the record is above 0.
    extraFields_->setRecordSource([&sotrdop] { return sotrdop.eof() ? 0 : sotrdop.recno(); });
    for (ui::FieldBinder* b : {employeeFields_.get(), extraFields_.get()})
        b->setOnRefused([this](const QString& message) { ctx.prompter.error(message); });
}

CardSession::~CardSession() = default;

data::WorkTable& CardSession::employee()
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    // Callers that read the current row, as the mail and web buttons do with `text`, rely on this
    // repositioning.
    vade.go(record());
    return vade;
}

int CardSession::record() const
{
    return ctx.g.nomrec;
}

data::WorkTable& CardSession::extra()
{
    return ctx.ws.table(u"sotrdop");
}

ui::FieldBinder& CardSession::fieldsOf(QStringView table)
{
    return table == u"sotrdop" ? *extraFields_ : *employeeFields_;
}

bool CardSession::saveKeptValues(const QString& outcome)
{
    // Both calls run before their results are joined: a direct `&&` would skip the additional
    // record's values whenever an employee value was refused.
    const bool employee = employeeFields_->saveKept(outcome);
    const bool extra = extraFields_->saveKept(outcome);
    return employee && extra;
}

void CardSession::refresh()
{
    employeeFields_->refresh();
    extraFields_->refresh();
    for (const auto& step : refreshSteps_)
        step();
}

void CardSession::moved()
{
    for (const auto& step : moveSteps_)
        step();
}

void CardSession::activated()
{
    for (const auto& step : activateSteps_)
        step();
}

void CardSession::formClosed()
{
    if (QGuiApplication::platformName() != u"offscreen")
        return;
    // The frame's activation runs the steps itself, so calling both would run them twice.
    if (activation_)
        activation_();
    else
        activated();
}

}  // namespace card
