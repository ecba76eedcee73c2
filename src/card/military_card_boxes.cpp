#include "card/military_card_boxes.h"

#include "card/card_boxes.h"
#include "card/card_session.h"
#include "card/page_look.h"
#include "data/core/error_handler.h"
#include "data/tables/schema.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/field_binder.h"

#include <QDialog>
#include <QGroupBox>
#include <QVBoxLayout>

#include <array>

namespace card {

namespace {

// The page's own boxes are Text1 (the name), Text2 (the legend) and Text7 (the file).
constexpr std::array<BoxSpec, 5> militaryCard{{
    {"vnam", "Наименование", BoxKind::Text, "spnamv", nullptr, "sotrdop"},
    {"vser", "Серия", BoxKind::Text, nullptr, nullptr, "sotrdop"},
    {"vnom", "Номер", BoxKind::Text, nullptr, nullptr, "sotrdop"},
    {"vdat", "Дата выдачи", BoxKind::Date, nullptr, nullptr, "sotrdop", 2, false},
    {"vkem", "Кем выдан", BoxKind::Text, "spkemv", nullptr, "sotrdop"},
}};

constexpr BoxName militaryCardNames[] = {
    {"vnam", "Text3", "Text3", nullptr, nullptr, "sotrdop"},
    {"vser", "Text4", "Text4", nullptr, nullptr, "sotrdop"},
    {"vnom", "Text5", "Text5", nullptr, nullptr, "sotrdop"},
    {"vdat", "Text6", "Text6", "Command7", nullptr, "sotrdop"},
    {"vkem", "Text8", "Text8", nullptr, nullptr, "sotrdop"},
};

}  // namespace

QWidget* militaryCardBoxes(CardSession& session, bool editable, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("MilitaryCard"));
    // The boxes write through a binder of their own over the row the card keeps the
    // additional record on, so they go with the page.
    data::WorkTable& sotrdop = session.extra();
    auto* fields = new ui::FieldBinder(session.ctx.db, session.ctx.errors, data::declaredTable(u"sotrdop"), sotrdop, panel);
    fields->setRecordSource([&sotrdop] { return sotrdop.eof() ? 0 : sotrdop.recno(); });

    BoxBinding binding = bindingOf(session);
    binding.mode = editable ? CardMode::Edit : CardMode::View;
    binding.binderOf = [fields](QStringView) -> ui::FieldBinder& { return *fields; };
    // A pick is written through the card's own binder; these boxes then show it.
    binding.changed = [&session, fields] {
        fields->refresh();
        session.refresh();
    };
    const auto pick = binding.pick;
    binding.pick = [pick, fields](const QString& picker, const QString& table, const QString& field) {
        pick(picker, table, field);
        fields->refresh();
    };
    const CardMode mode = binding.mode;
    BoxBuilder builder(std::move(binding), panel, namingOf(militaryCardNames, mode));
    QGroupBox* group = builder.group(QStringLiteral("Военный билет"), militaryCard);
    const QColor colour = directoryBoxColour(session.ctx.g.ccc98);
    for (QWidget* box : builder.directoryBoxes()) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, colour);
        box->setPalette(p);
    }
    settlePageLook(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    fields->refresh();

    // What is still in a box when the page closes (Esc included) is written then.
    if (auto* page = qobject_cast<QDialog*>(parent))
        QObject::connect(page, &QDialog::finished, fields, [fields] { fields->flush(); });
    return panel;
}

}  // namespace card
