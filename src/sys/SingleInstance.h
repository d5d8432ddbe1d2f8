#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "sys/Layer.h"
#include "win/Handles.h"

// What a start of the program is to do.
enum class TStartRole {
    Run,                   // no other copy has this options file
    EarlierCameForward,    // the copy that has it came forward: this one ends
    EarlierDoesNotAnswer,  // the copy that has it neither answers nor ends
};

// One running copy per options file, so that two copies never write over each other's settings.
// The first copy to start with a tcr.ini holds a named mutex for it until it ends; a later start
// with the same file asks that copy's picker to come forward. Copies in other folders have files
// of their own and run side by side.
class TSingleInstance {
public:
    explicit TSingleInstance(const std::wstring& optionsPath);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // Takes the options file, or hands over to the copy that has it; one that is ending is waited
    // for. `pickerClass` is the window class of the pickers to ask.
    TStartRole Claim(const wchar_t* pickerClass);

private:
    std::uint64_t m_key;
    KernelHandle m_mutex;
    bool m_owned = false;
};

// True for a later start's request that this program's picker come forward: the request names the
// options file, and only the picker of the same file answers it, with kCameForward.
bool IsBringForwardRequest(UINT message, WPARAM wParam, LPARAM lParam);
constexpr LRESULT kCameForward = 1;
