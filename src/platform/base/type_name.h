// Readable names of types, for messages.
#pragma once

#include <string>
#include <typeinfo>

// With its namespaces, joined by dots: "Services.IScheduler".
std::string TypeName(const std::type_info& type);
// Without them: "IScheduler".
std::string ShortTypeName(const std::type_info& type);
