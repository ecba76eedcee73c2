#pragma once

#include "documents/list_member.h"

#include <QStringView>

#include <span>

namespace documents {

// The lists of the career sections: family `semja`, positions held `dolsh`, attestations
// `attest`, qualification upgrades `povkv`, retraining `perepod` and material liability
// `matot`, named by their section table.
std::span<const ListMember> sectionListMembers();
// The member named `id`, or none.
const ListMember* findListMember(QStringView id);

}  // namespace documents
