#include "tessel/zull/zull_helper.h"

#include "engine/exception.h"
#include "tessel/zull/guid.h"

namespace Tessel::MasterServer {

std::string ZullHelper::CreateRandomString(int32_t length) const {
  if (length < 0) throw engine::ArgumentOutOfRangeException("length cannot be less than zero. (Parameter 'length')");
  std::string text = Guid::NewText();
  if (static_cast<size_t>(length) > text.size())
    throw engine::ArgumentOutOfRangeException(
        "Index and length must refer to a location within the string. (Parameter 'length')");
  return text.substr(0, static_cast<size_t>(length));
}

}  // namespace Tessel::MasterServer
