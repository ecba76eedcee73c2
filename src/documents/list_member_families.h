#pragma once

#include "documents/list_member.h"

#include <vector>

namespace documents {

// The list members of each family of sections; list_members.h offers them all.
std::vector<ListMember> careerListMembers();  // semja, dolsh, attest, povkv, perepod, matot
std::vector<ListMember> transferListMembers();  // perev, oklad
std::vector<ListMember> vacationListMembers();  // otpusk

}  // namespace documents
