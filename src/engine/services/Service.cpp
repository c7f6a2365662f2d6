#include "engine/services/Service.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace service_registry {

namespace {

std::vector<Entry>& Entries()
{
    static std::vector<Entry>* const entries = new std::vector<Entry>;
    return *entries;
}

}  // namespace

void Register(const Entry& entry) { Entries().push_back(entry); }

const std::vector<Entry>& All() { return Entries(); }

std::string NameOf(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace service_registry
