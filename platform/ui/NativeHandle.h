#pragma once
// The toolkit's own object behind a window or control, as the API holds it:
// an opaque handle that the API only stores, compares with null and hands
// back. Only the backend knows what it points to and turns it back into one
// of its widgets.
struct NativeWidget;
using NativeHandle = NativeWidget*;
