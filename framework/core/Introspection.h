#pragma once
// The framework's reflection over class tables: a class's methods as its
// member records publish them. A member that carries the attribute "Hidden"
// is left out, and the attribute "__Scope" gives the member's scope instead
// of being listed among its attributes; a member without one is "Public".

#include "framework/core/ClassRecord.h"

#include <string>
#include <vector>

namespace fw::Introspection {

struct MethodInfo {
    std::string name;
    std::string scope;
    std::string signature;
    // The member's other attributes, in their order.
    std::vector<Attribute> attributes;
};

// The listed methods of the class, the inherited ones first.
std::vector<MethodInfo> Methods(const ClassRecord& record);
// Only those the class itself adds.
std::vector<MethodInfo> OwnMethods(const ClassRecord& record);

}  // namespace fw::Introspection
