/*
 * Collects the families into one vector on first use and answers both the listing and the lookup
 * from it. The vector is not changed after that, so the spans and pointers handed out keep their
 * targets while the program runs.
 */
#include "hr_documents/list_member_families.h"
#include "hr_documents/list_members.h"

namespace hr_documents {

namespace {

std::vector<ListMember> everyMember()
{
    using Family = std::vector<ListMember> (*)();
    static constexpr Family families[] = {
        careerListMembers,
        transferListMembers,
        vacationListMembers,
        plainListMembers,
        orderListMembers,
        personalFileListMembers,
    };
    std::vector<ListMember> members;
    for (Family family : families)
        for (ListMember& member : family())
            members.push_back(std::move(member));
    return members;
}

}  // namespace

std::span<const ListMember> sectionListMembers()
{
    static const std::vector<ListMember> members = everyMember();
    return members;
}

const ListMember* findListMember(QStringView id)
{
    // The first match wins: an id repeated in a later family would never be found.
    for (const ListMember& member : sectionListMembers())
        if (member.id == id)
            return &member;
    return nullptr;
}

}  // namespace hr_documents
