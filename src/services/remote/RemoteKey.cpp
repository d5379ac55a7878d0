#include "services/remote/RemoteKey.h"

#include "foundation/BadValues.h"
#include "foundation/util/Extensions.h"
#include "services/remote/RemoteConfig.h"

namespace vorrkal {

bool RemoteBool::operator()() const { return RemoteConfig::GetInstance().GetBool(key, fallback); }
int RemoteInt::operator()() const {
    return WithinOr(key, RemoteConfig::GetInstance().GetInt(key, fallback), bounds.least, bounds.most, fallback);
}
int RemoteInt::Positive() const { return PositiveOr(key, (*this)(), fallback); }
float RemoteFloat::operator()() const {
    return WithinOr(key, RemoteConfig::GetInstance().GetFloat(key, fallback), bounds.least, bounds.most, fallback);
}
std::string RemoteText::operator()() const { return RemoteConfig::GetInstance().Get(key, fallback); }

std::vector<int> RemoteIntList::operator()() const {
    const auto parse = [](auto text) { return Extensions::GetIntSplit(text, ','); };
    return EachWithinOr(key, ParseOr(key, RemoteText::operator()(), fallback, parse), bounds.least, bounds.most,
                        parse(fallback));
}

int RemoteIntList::At(int index) const { return NearestEntry(key, (*this)(), index); }

}  // namespace vorrkal
