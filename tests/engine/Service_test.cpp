#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace {

class Greeting {
public:
    virtual ~Greeting() = default;
    virtual std::string Say() { return "nothing running"; }
};

class Named : public Greeting {
public:
    explicit Named(std::string word) : m_word(std::move(word)) {}
    std::string Say() override { return m_word; }

private:
    std::string m_word;
};

TEST(Service, AnswersNeutrallyUntilBoundAndAgainOnceTheOwnerGoes)
{
    EXPECT_FALSE(Service<Greeting>::IsBound());
    EXPECT_EQ(Service<Greeting>::Get().Say(), "nothing running");
    {
        Named owner("owner");
        ScopedBind<Greeting> bind(owner);
        EXPECT_TRUE(Service<Greeting>::IsBound());
        EXPECT_EQ(Service<Greeting>::Get().Say(), "owner");
    }
    EXPECT_FALSE(Service<Greeting>::IsBound());
    EXPECT_EQ(Service<Greeting>::Get().Say(), "nothing running");
    EXPECT_EQ(Service<Greeting>::Name(), "(anonymous namespace)::Greeting");
}

TEST(Service, TheNewestLiveBindingAnswersWhateverOrderOwnersGoIn)
{
    Named first("first");
    Named second("second");
    auto outer = std::make_unique<ScopedBind<Greeting>>(first);
    {
        ScopedBind<Greeting> inner(second);
        EXPECT_EQ(Service<Greeting>::Get().Say(), "second");
        // The older owner goes first: the newer one keeps answering, and
        // nobody answers for the one that is gone.
        outer.reset();
        EXPECT_EQ(Service<Greeting>::Get().Say(), "second");
    }
    EXPECT_EQ(Service<Greeting>::Get().Say(), "nothing running");
}

TEST(Service, TheRegistryListsABoundServiceAndRestoresItsBindings)
{
    Named owner("owner");
    std::vector<void*> before;
    {
        ScopedBind<Greeting> bind(owner);
        bool listed = false;
        for (const service_registry::Entry& entry : service_registry::All()) {
            if (*entry.type == typeid(Greeting)) {
                listed = true;
                before = entry.bindings();
            }
        }
        EXPECT_TRUE(listed);
        ASSERT_EQ(before.size(), 1u);
    }
    for (const service_registry::Entry& entry : service_registry::All()) {
        if (*entry.type == typeid(Greeting)) {
            EXPECT_TRUE(entry.bindings().empty());
            entry.restore(before);
        }
    }
    EXPECT_EQ(Service<Greeting>::Get().Say(), "owner");
    Service<Greeting>::Unbind(owner);
    EXPECT_FALSE(Service<Greeting>::IsBound());
}

}  // namespace
