// Services: how a lower layer reaches a higher one.
//
// A layer that must ask something of a layer above it declares a small
// interface (in its own services/ folder) whose bodies are the neutral
// answers: what a game with nothing running would say. The one owner above
// implements it and binds itself for its lifetime, so nothing ever answers
// for an object that is gone:
//
//     class CGuiManager : public GuiQueries { ScopedBind<GuiQueries> m_bind{*this}; ... };
//
//     Service<GuiQueries>::Get().TopDialogName();   // never null
//
// While nothing is bound, Get() answers the interface's own neutral object.
// Bindings nest: the newest binding answers, and unbinding one (in any
// order) hands the service back to the newest one still alive. Tests bind
// their doubles the same way, by scope.
//
// Main thread only: services are bound at start-up or by their owners and
// asked from the main loop.
#pragma once

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace service_registry {

// What the registry keeps of every service that has been bound once: its
// name, and a way to look at and restore its bindings (for the report of
// unbound services and the test harness's check that a test leaves none).
struct Entry {
    const std::type_info* type = nullptr;
    std::vector<void*> (*bindings)() = nullptr;
    void (*restore)(const std::vector<void*>& bindings) = nullptr;
};

void Register(const Entry& entry);
// Every service bound at least once in this process, in the order of their
// first binding.
const std::vector<Entry>& All();
// The readable name of a service interface ("GuiQueries").
std::string NameOf(const std::type_info& type);

}  // namespace service_registry

template <class I>
class Service {
public:
    // The newest binding, else the interface's neutral answers.
    static I& Get()
    {
        std::vector<I*>& stack = Stack();
        return stack.empty() ? Neutral() : *stack.back();
    }
    static bool IsBound() { return !Stack().empty(); }
    static std::string Name() { return service_registry::NameOf(typeid(I)); }

    static void Bind(I& impl)
    {
        Register();
        Stack().push_back(&impl);
    }
    // Takes back the newest binding of `impl`; the others stay in order.
    static void Unbind(I& impl)
    {
        std::vector<I*>& stack = Stack();
        auto it = std::find(stack.rbegin(), stack.rend(), &impl);
        if (it != stack.rend())
            stack.erase(std::next(it).base());
    }

    // The object that answers while nothing is bound.
    static I& Neutral()
    {
        // Never destroyed: objects that go at exit may still ask.
        static I* const neutral = new I;
        return *neutral;
    }

private:
    static std::vector<I*>& Stack()
    {
        // Never destroyed, for the same reason.
        static std::vector<I*>* const stack = new std::vector<I*>;
        return *stack;
    }
    static void Register()
    {
        static const bool registered = [] {
            service_registry::Entry entry;
            entry.type = &typeid(I);
            entry.bindings = [] { return std::vector<void*>(Stack().begin(), Stack().end()); };
            entry.restore = [](const std::vector<void*>& bindings) {
                Stack().clear();
                for (void* impl : bindings)
                    Stack().push_back(static_cast<I*>(impl));
            };
            service_registry::Register(entry);
            return true;
        }();
        (void)registered;
    }
};

// Binds `impl` for the life of this object. An owner keeps one as a member
// (declared after what its answers use), a test keeps one on the stack.
template <class I>
class ScopedBind {
public:
    explicit ScopedBind(I& impl) : m_impl(impl) { Service<I>::Bind(m_impl); }
    ~ScopedBind() { Service<I>::Unbind(m_impl); }
    ScopedBind(const ScopedBind&) = delete;
    ScopedBind& operator=(const ScopedBind&) = delete;

private:
    I& m_impl;
};
