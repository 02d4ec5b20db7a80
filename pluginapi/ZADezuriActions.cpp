/*
 * Turns each hot-key or action call into a PI_SERVERFUNC_COMMON_HOTKEYS request whose ints[0]
 * selects the operation. Most calls go through textRequest or keyRequest; those with another
 * record layout build the request themselves. Where a status or number comes back in ints[1], it
 * is preset to 1 for operations and 0 for queries, so a slot the host leaves untouched reads as
 * failure, false or no key.
 */
#include "pluginapi/ZADezuriActions.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

// The host receives these numbers in ints[0], so existing values must not be renumbered.
enum HotKeySelector : int32_t
{
  HOTKEY_PARSE_ACCELERATOR = 0,
  HOTKEY_UNPARSE_ACCELERATOR = 1,
  HOTKEY_CREATE_ACTION = 2,
  HOTKEY_EXECUTE_ACTION = 3,
  HOTKEY_DOES_ACTION_EXIST = 4,
  HOTKEY_GET_HOTKEY = 5,
  HOTKEY_SET_HOTKEY = 6,
  HOTKEY_GET_ACTION_FOR_HOTKEY = 7,
  HOTKEY_IS_ACTION_ENABLED = 8,
  HOTKEY_IS_ACTION_CHECKED = 9,
  HOTKEY_IS_ACTION_SHOWN = 10,
  HOTKEY_LOAD_FILE = 11,
  HOTKEY_SAVE_FILE = 12,
  HOTKEY_SET_ACTION_ENABLED = 13,
  HOTKEY_SET_ACTION_CHECKED = 14,
  HOTKEY_SET_ACTION_VISIBLE = 15,
  HOTKEY_GET_ACTION_NAMES = 16
};

/// A request about one text (an action name, a file name or a key's text): ints
/// [selector, preset, arguments...], strings [text]; the answer is ints[1].
int32_t textRequest(HotKeySelector selector, int32_t preset, const std::string& text, std::vector<int32_t> arguments = {})
{
  std::vector<int32_t> ints{selector, preset};
  // Arguments start at ints[2], behind the answer slot: setting key 65 at index 0 sends {6, 1, 65,
  // 0}.
  ints.insert(ints.end(), arguments.begin(), arguments.end());
  return CatchAllRequest(PI_SERVERFUNC_COMMON_HOTKEYS).ints(std::move(ints)).strings({text}).send().ints[1];
}

/// A request about one hot key: ints [selector, key], strings [empty]; the answer is strings[0].
std::string keyRequest(HotKeySelector selector, PIHotKey_t key)
{
  return CatchAllRequest(PI_SERVERFUNC_COMMON_HOTKEYS).ints({selector, int32_t(key)}).strings({""}).send().strings[0];
}

}

PIHotKey_t parseAccelerator(const std::string& text)
{
  return PIHotKey_t(textRequest(HOTKEY_PARSE_ACCELERATOR, 0, text));
}

std::string unparseAccelerator(PIHotKey_t key)
{
  return keyRequest(HOTKEY_UNPARSE_ACCELERATOR, key);
}

int createAction(const std::string& group, const std::string& name, FunctorTwoParams__* callback)
{
  // The group comes first here, so the name is strings[1]; the other action calls send the name as
  // strings[0].
  return CatchAllRequest(PI_SERVERFUNC_COMMON_HOTKEYS)
    .ints({HOTKEY_CREATE_ACTION, 1})
    .strings({group, name})
    .pointers({callback})
    .send()
    .ints[1];
}

int executeAction(const std::string& name)
{
  return textRequest(HOTKEY_EXECUTE_ACTION, 1, name);
}

bool doesActionExist(const std::string& name)
{
  return textRequest(HOTKEY_DOES_ACTION_EXIST, 0, name) != 0;
}

PIHotKey_t getHotKey(const std::string& name, int index)
{
  // Sends {5, 0, index}; initializeHotKey takes a result of 0 to mean that no key is set.
  return PIHotKey_t(textRequest(HOTKEY_GET_HOTKEY, 0, name, {index}));
}

int setHotKey(const std::string& name, PIHotKey_t key, int index)
{
  return textRequest(HOTKEY_SET_HOTKEY, 1, name, {int32_t(key), index});
}

std::string getActionForHotKey(PIHotKey_t key)
{
  return keyRequest(HOTKEY_GET_ACTION_FOR_HOTKEY, key);
}

// Assigns a default key without displacing an existing binding: 1 for an unknown action, 2 when
// the action has a key already, 3 when the key is taken, otherwise the result of setHotKey, which
// may itself be 1.
int initializeHotKey(const std::string& name, PIHotKey_t key)
{
  if (!doesActionExist(name))
    return 1;
  // A hot key that the user or an earlier call gave the action stays.
  if (getHotKey(name, 0) != 0)
    return 2;
  // Bindings without action count as holders.
  if (!getActionForHotKey(key).empty())
    return 3;
  // Index 0 is the slot found empty above, so no key of the action is overwritten.
  return setHotKey(name, key, 0);
}

bool isActionEnabled(const std::string& name)
{
  return textRequest(HOTKEY_IS_ACTION_ENABLED, 0, name) != 0;
}

bool isActionChecked(const std::string& name)
{
  return textRequest(HOTKEY_IS_ACTION_CHECKED, 0, name) != 0;
}

bool isActionShown(const std::string& name)
{
  return textRequest(HOTKEY_IS_ACTION_SHOWN, 0, name) != 0;
}

int setActionEnabled(const std::string& name, bool enabled)
{
  // Disabling sends {13, 1, 0}: the 1 is the preset status, the 0 the argument.
  return textRequest(HOTKEY_SET_ACTION_ENABLED, 1, name, {enabled ? 1 : 0});
}

int setActionChecked(const std::string& name, bool checked)
{
  return textRequest(HOTKEY_SET_ACTION_CHECKED, 1, name, {checked ? 1 : 0});
}

int setActionVisible(const std::string& name, bool visible)
{
  return textRequest(HOTKEY_SET_ACTION_VISIBLE, 1, name, {visible ? 1 : 0});
}

int loadHotKeyFile(const std::string& fileName)
{
  return textRequest(HOTKEY_LOAD_FILE, 1, fileName);
}

void saveHotKeyFile(const std::string& fileName)
{
  // Without an answer slot in ints, the caller gets no status for the save.
  CatchAllRequest(PI_SERVERFUNC_COMMON_HOTKEYS).ints({HOTKEY_SAVE_FILE}).strings({fileName}).send();
}

void getActionNames(std::vector<std::string>& names)
{
  // The names come back through the caller's own vector, whose address is sent, so host and
  // plug-in must agree on the layout of std::vector and std::string.
  CatchAllRequest(PI_SERVERFUNC_COMMON_HOTKEYS).ints({HOTKEY_GET_ACTION_NAMES}).pointers({&names}).send();
}

}
