#pragma once
#include "ui/Layer.h"

// What assistive technology is told about a control, in the toolkit's own terms. The MSAA
// objects (AccessibleWindow, AccessibleField) turn these into the system's roles; states are the
// system's STATE_SYSTEM_* flags.

enum class TAccessibleRole {
    Automatic,      // the role of the control's kind
    None,           // not shown to a screen reader: decoration, or a plain container
    SystemControl,  // a standard control, described by the system's own object
    Client,         // a form
    StaticText,
    Link,
    PushButton,
    CheckBox,
    RadioButton,
    Graphic,
    Grouping,
};
