#pragma once

#include "card/address_check_result.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace data {
class WorkTable;
}

namespace card {

class CardSession;

// The address-suggestion service asked when no other is named.
QUrl addressServiceUrl();

// The registration (`registration` true) or residence address of `vade` row `recno` as
// one line: country, region, index, city, street, house, building, flat.
QString addressQuery(const data::WorkTable& vade, int recno, bool registration);

// The service's answer to `addressQuery`: its best suggestion and where the card differs.
// Nothing when the answer is no such document.
std::optional<AddressFinding> readFinding(const QByteArray& answer, const data::WorkTable& vade, int recno,
                                          bool registration);

// The address check of the edit card's page 2 (`registration`: the registration block,
// otherwise the residence block): the block's address goes to the service by HTTPS with
// the access key of the settings, and the answer is shown. Nothing is written. The key
// never appears in a message or a log. Runs only with the address lookup switched on.
// `service` is the service's address (plain HTTP only to this computer itself).
void checkAddress(CardSession& session, bool registration, const QUrl& service = addressServiceUrl());

}  // namespace card
