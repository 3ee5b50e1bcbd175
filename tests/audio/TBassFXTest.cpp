// The effect-factory chain: the module's core factory, then every factory
// made later in front of it.

#include "wrappers/audio/TBassFX.h"

#include "wrappers/audio/BassModule.h"

#include <gtest/gtest.h>

using namespace audio;

namespace {

// Answers its types with blocks of its own size, so a test can tell who answered.
class SizedFactory : public TBassFXFactory {
public:
    SizedFactory(std::vector<int32_t> types, std::size_t size) : types(std::move(types)), size(size) {}
    rt::Ref<TBassFXType> FXForType(int32_t type) override
    {
        if (std::find(types.begin(), types.end(), type) == types.end())
            return {};
        made = rt::make<TBassFXType>(size);
        return made;
    }
    rt::Ref<TBassFXType> made;

private:
    std::vector<int32_t> types;
    std::size_t size;
};

int coreFactories()
{
    int count = 0;
    for (rt::Ref<TBassFXFactory> f = TBassFXFactory::first(); f; f = f->_succ)
        count += rt::isA<TBassCoreFXFactory>(f) ? 1 : 0;
    return count;
}

}  // namespace

// Effect handles are never touched here: GetParameters asks only the chain.
// Factories stay in the chain for good, so the test leaves the library's own
// types 0-8 to the core factory and answers types of its own.
TEST(TBassFXFactory, NewestFactoryIsAskedFirst)
{
    bassModuleInit();
    bassModuleInit();
    ASSERT_EQ(coreFactories(), 1);
    for (int32_t type = 0; type <= 8; ++type)
        EXPECT_TRUE(TBassFX::_create(1, type)->GetParameters().isNull()) << type;

    rt::Ref<TBassFXFactory> before = TBassFXFactory::first();
    auto older = rt::make<SizedFactory>(std::vector<int32_t>{20}, 16);
    auto newer = rt::make<SizedFactory>(std::vector<int32_t>{20, 21}, 32);
    EXPECT_EQ(TBassFXFactory::first(), newer);
    EXPECT_EQ(newer->_succ, older);
    EXPECT_EQ(older->_succ, before);

    EXPECT_EQ(TBassFX::_create(1, 20)->GetParameters(), newer->made);
    EXPECT_EQ(TBassFX::_create(1, 21)->GetParameters(), newer->made);
    EXPECT_TRUE(TBassFX::_create(1, 22)->GetParameters().isNull());

    older.reset();
    newer.reset();
    EXPECT_EQ(coreFactories(), 1) << "the chain keeps its factories";
    EXPECT_FALSE(TBassFX::_create(1, 20)->GetParameters().isNull());
}
