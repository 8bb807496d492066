#pragma once

/// Every module of the framework sees the core and the variables, and the game reaches both as
/// `Tessarin::Name`.
namespace Tessarin {

namespace Core {}
namespace Variables {}
using namespace Core;
using namespace Variables;

}  // namespace Tessarin
