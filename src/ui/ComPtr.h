#pragma once
// An owned reference to a COM interface, released when it goes; move-only like the handle owners.
#include <memory>

#include "ui/Layer.h"

template <typename Interface>
struct ReleaseComReference {
    void operator()(Interface* object) const {
        if (object) object->Release();
    }
};

template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ReleaseComReference<Interface>>;
