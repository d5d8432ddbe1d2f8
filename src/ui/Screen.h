#pragma once
#include <windows.h>

#include <map>

// The table of cursors that controls refer to by number.
class TScreen {
public:
    HCURSOR Cursor(int number) const;
    void SetCursor(int number, HCURSOR cursor) { m_cursors[number] = cursor; }

private:
    std::map<int, HCURSOR> m_cursors;  // shared resource cursors: never destroyed
};

extern TScreen Screen;
