// Prints the clipboard's text as a Windows program reads it (CF_UNICODETEXT), as UTF-8,
// byte for byte: what a user's paste into another program gets, line breaks included.
// Exit code 1 when the clipboard holds no text, 2 when it cannot be opened.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <string>

int main()
{
    // Another program may hold the clipboard open for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 100 && !opened; ++attempt) {
        opened = OpenClipboard(nullptr);
        if (!opened)
            Sleep(20);
    }
    if (!opened)
        return 2;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) {
        CloseClipboard();
        return 1;
    }
    const auto *text = static_cast<const wchar_t *>(GlobalLock(data));
    std::string bytes;
    if (text != nullptr) {
        const int length = int(std::wcslen(text));
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
        bytes.resize(size_t(size));
        WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
        GlobalUnlock(data);
    }
    CloseClipboard();
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return text != nullptr ? 0 : 1;
}
