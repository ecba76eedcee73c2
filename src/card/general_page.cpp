#include "card/general_page.h"

#include "card/card_session.h"

#include <QLabel>
#include <QVBoxLayout>

namespace card {

GeneralPage::GeneralPage(CardSession& session, QWidget* parent) : QWidget(parent), session_(session), boxes_(session, this)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Страница в разработке"), this));
}

}  // namespace card
