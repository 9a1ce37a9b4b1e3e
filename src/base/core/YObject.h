#pragma once

namespace ondrima {

/// The root of the framework's classes: whatever derives from it can be owned and deleted through this type.
class YObject {
public:
    virtual ~YObject() = default;
};

}  // namespace ondrima
