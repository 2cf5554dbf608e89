#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class Logger;

// A private icon-theme folder under $XDG_RUNTIME_DIR holding the one symbolic icon the item shows
// now. Every picture gets a name of its own ending in "-symbolic": hosts cache icons by name, so
// a new name is what makes them load the new picture, and the "-symbolic" ending is what makes
// them recolour it. The previous picture's file goes once the new one is in place; the folder
// goes with the object.
class SymbolicIconFolder {
public:
    explicit SymbolicIconFolder(Logger& logger);
    ~SymbolicIconFolder();

    // Writes the picture (when it is not the one shown already); the icon name to publish, or
    // empty when the file could not be written (for good when there is no runtime folder).
    QString show(const QByteArray& svg);
    // The folder, for IconThemePath; empty until the first picture.
    QString path() const;
    QString iconName() const { return iconName_; }

private:
    Logger& logger_;
    std::unique_ptr<QTemporaryDir> folder_;
    bool unavailable_ = false;
    QByteArray svg_;
    QString iconName_;
};
