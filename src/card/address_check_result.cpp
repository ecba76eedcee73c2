#include "card/address_check_result.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace card {

AddressCheckResult::AddressCheckResult(const QString& blockTitle, const QString& asked,
                                       const AddressFinding& finding, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dadataadr"));
    setWindowTitle(QStringLiteral("Проверка адреса"));

    QStringList lines;
    lines << blockTitle + QStringLiteral(" в карточке:") << asked << QString();
    if (finding.address.isEmpty()) {
        lines << QStringLiteral("Адрес не найден в справочнике адресов. Проверьте написание.");
    } else {
        lines << QStringLiteral("Адрес по справочнику:") << finding.address;
        lines << QString();
        if (finding.differences.empty()) {
            lines << QStringLiteral("Адрес в карточке совпадает со справочником.");
        } else {
            lines << QStringLiteral("Расходится с карточкой:");
            for (const AddressFinding::Difference& d : finding.differences)
                lines << QStringLiteral("%1: в карточке «%2», по справочнику «%3»").arg(d.part, d.card, d.service);
        }
    }

    text_ = new QLabel(lines.join(QLatin1Char('\n')), this);
    text_->setObjectName(QStringLiteral("finding"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("close"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addStretch();
    layout->addWidget(buttons);
    resize(560, sizeHint().height());
}

QString AddressCheckResult::text() const
{
    return text_->text();
}

}  // namespace card
