#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FunctorTwoParams__;

/**
 * Named actions shared by the host, its extensions and its plug-ins: a
 * plug-in creates actions with a call-back, triggers and queries any action
 * by name (or alias), reads and changes hot keys, converts hot keys between
 * text and number (done by the host), lists the action names and loads and
 * saves hot-key files. Only the plug-in that created an action may change
 * its enabled, checked and visible states.
 */
namespace ZADezuri
{

/**
 * One key combination in the integer form of Qt's key sequences: the key
 * code (mask 0x01FFFFFF; a printable key is its upper-case character, F1 is
 * 0x01000030) OR-ed with Shift 0x02000000, Ctrl 0x04000000, Alt 0x08000000,
 * Meta 0x10000000 and keypad 0x20000000. 0 means no hot key.
 */
typedef uint32_t PIHotKey_t;

/// The hot key that the text names ("Ctl-F8" and "Ctrl+F8" both give 0x05000037); 0 when it names none.
PIHotKey_t parseAccelerator(const std::string& text);
/// The key in Qt's portable text form ("Ctrl+F8"); empty for 0 or when not served.
std::string unparseAccelerator(PIHotKey_t key);

/// Creates an action of this plug-in that runs the call-back; 0 created, -1 the name is taken, 1 not created.
int createAction(const std::string& group, const std::string& name, FunctorTwoParams__* callback);
/// Triggers the action at once; 0 triggered, 1 no such action or not served.
int executeAction(const std::string& name);
/// Whether an action of that name or alias exists.
bool doesActionExist(const std::string& name);

/// Hot key number index of the action (0 the primary); 0 when it has none there.
PIHotKey_t getHotKey(const std::string& name, int index = 0);
/// Replaces hot key number index, appends the key when index is outside the list, or removes number index for key 0; 0 done, 1 not.
int setHotKey(const std::string& name, PIHotKey_t key, int index = 0);
/// The name of the action, or of the binding without action, that holds the key; empty when none does.
std::string getActionForHotKey(PIHotKey_t key);
/**
 * Gives the action key as its primary hot key unless it has one already or
 * another holds the key: 0 done; 1 no such action; 2 the action has a
 * primary hot key; 3 the key is held already; any other answer of setHotKey.
 */
int initializeHotKey(const std::string& name, PIHotKey_t key);

/// The enabled state of the action; false when there is no such action.
bool isActionEnabled(const std::string& name);
/// The checked state of the action; false when there is no such action.
bool isActionChecked(const std::string& name);
/// The visible state of the action; false when there is no such action.
bool isActionShown(const std::string& name);
/// Enables or disables an action of this plug-in; 0 done or already so, 1 refused.
int setActionEnabled(const std::string& name, bool enabled);
/// Makes an action of this plug-in checkable and checks or unchecks it; 0 done or already so, 1 refused.
int setActionChecked(const std::string& name, bool checked);
/// Shows or hides an action of this plug-in; 0 done or already so, 1 refused.
int setActionVisible(const std::string& name, bool visible);

/// Loads the hot-key bindings of the file (found by the host's file search); 0 loaded, 1 not.
int loadHotKeyFile(const std::string& fileName);
/// Writes every binding into the file ($(NAME) references expanded by the host).
void saveHotKeyFile(const std::string& fileName);
/// Appends the names of all actions, in ascending order, to names; what it held stays.
void getActionNames(std::vector<std::string>& names);

}
