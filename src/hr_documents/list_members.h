#pragma once

#include "hr_documents/list_member.h"

#include <QStringView>

#include <span>

namespace hr_documents {

// The list of every section that prints one, named by its id (mostly the section table).
std::span<const ListMember> sectionListMembers();
// The member named `id`, or none.
const ListMember* findListMember(QStringView id);

}  // namespace hr_documents
