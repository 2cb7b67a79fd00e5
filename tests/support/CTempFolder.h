#pragma once

#include <string>

// A fresh folder for one test, under $TMPDIR (an absolute one) or /tmp, removed with everything
// in it, read-only parts included, when the object goes. Root() is empty when it could not be
// made.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::string& Root() const { return m_root; }
    std::string Path(const std::string& name) const { return m_root + "/" + name; }

private:
    std::string m_root;
};
