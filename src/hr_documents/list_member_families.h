#pragma once

#include "hr_documents/list_member.h"

#include <vector>

namespace hr_documents {

// The list members of each family of sections; list_members.h offers them all.
std::vector<ListMember> careerListMembers();  // semja, dolsh, attest, povkv, perepod, matot
std::vector<ListMember> transferListMembers();  // perev, oklad
std::vector<ListMember> vacationListMembers();  // otpusk
std::vector<ListMember> plainListMembers();   // sobit, step, klass, trud, spsovme, spsovmest, progul, bol, lgo
std::vector<ListMember> orderListMembers();   // poosh, vsiska, koma
std::vector<ListMember> personalFileListMembers();  // jazik, profes, medob, intb, dopsv, medk

}  // namespace hr_documents
