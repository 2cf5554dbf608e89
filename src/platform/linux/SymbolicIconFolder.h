#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class Logger;

// A private icon-theme folder under $XDG_RUNTIME_DIR holding the symbolic icons the item shows
// now: its icon, and the one it shows while it asks for attention. Every picture gets a name of
// its own ending in "-symbolic": hosts cache icons by name, so a new name is what makes them load
// the new picture, and the "-symbolic" ending is what makes them recolour it. A picture's file
// goes once another takes its place; the folder goes with the object.
class SymbolicIconFolder {
public:
    enum class Slot { icon, attention };

    explicit SymbolicIconFolder(Logger& logger);
    ~SymbolicIconFolder();

    // Writes the picture for the slot (when it is not the one there already); the icon name to
    // publish, or empty when the file could not be written (for good when there is no runtime
    // folder).
    QString show(const QByteArray& svg, Slot slot = Slot::icon);
    // Removes the slot's picture.
    void clear(Slot slot);
    // The folder, for IconThemePath; empty until the first picture.
    QString path() const;
    QString iconName(Slot slot = Slot::icon) const { return shown(slot).name; }

private:
    struct Shown {
        QByteArray svg;
        QString name;
    };
    Shown& shown(Slot slot) { return slot == Slot::icon ? icon_ : attention_; }
    const Shown& shown(Slot slot) const { return slot == Slot::icon ? icon_ : attention_; }
    const Shown& other(Slot slot) const { return slot == Slot::icon ? attention_ : icon_; }
    bool makeFolder();
    // Removes the file of a name that no slot shows any more.
    void removeUnused(const QString& name);

    Logger& logger_;
    std::unique_ptr<QTemporaryDir> folder_;
    bool unavailable_ = false;
    Shown icon_;
    Shown attention_;
};
