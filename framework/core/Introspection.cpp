/*
 * Turns a class's member records into method listings, skipping hidden members and lifting the
 * scope attribute out of each member's attributes.
 */
#include "framework/core/Introspection.h"

#include <algorithm>

namespace fw::Introspection {

namespace {

std::vector<MethodInfo> List(const ClassRecord& record, std::size_t from) {
    std::vector<MethodInfo> methods;
    const auto& members = record.Members();
    for (std::size_t i = from; i < members.size(); ++i) {
        const MemberRecord& member = members[i];
        const auto& attributes = member.attributes;
        if (std::any_of(attributes.begin(), attributes.end(), [](const Attribute& a) { return a.name == "Hidden"; })) {
            continue;
        }
        // The scope starts as "Public"; a "__Scope" attribute without a value leaves it empty.
        MethodInfo info{member.name, "Public", member.signature, {}};
        for (const Attribute& attribute : attributes) {
            if (attribute.name == "__Scope") info.scope = attribute.value.value_or("");
            else info.attributes.push_back(attribute);
        }
        methods.push_back(std::move(info));
    }
    return methods;
}

}  // namespace

std::vector<MethodInfo> Methods(const ClassRecord& record) { return List(record, 0); }

std::vector<MethodInfo> OwnMethods(const ClassRecord& record) {
    const ClassRecord* parent = record.Parent();
    // The parent's member records open the child's list, so the parent's count is where the
    // class's own begin; a class without a parent lists all.
    return List(record, parent ? parent->Members().size() : 0);
}

}  // namespace fw::Introspection
