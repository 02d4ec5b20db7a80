#pragma once

namespace google { namespace protobuf { class Message; } }

namespace kelData {

// Field-wise combination of preference messages of one type, as the store
// applies commands and callers' edits. Repeated fields count as one value.

/// Applies a command's preference update: with `clear` false the set fields of
/// `update` are merged into `prefs`; with `clear` true the fields that `update`
/// names (sets) are cleared in `prefs` instead, down into sub-messages; a named
/// sub-message that names nothing inside clears the whole sub-message.
void applyPrefsUpdate(google::protobuf::Message& prefs, const google::protobuf::Message& update, bool clear);

/// Merges `update` into `prefs` as protobuf's MergeFrom does, except that a
/// list with elements in `update` replaces the list of `prefs` instead of being
/// appended to it, so that merging the same update again changes nothing. A
/// list without elements in `update` leaves the list of `prefs` as it is.
void mergePrefs(google::protobuf::Message& prefs, const google::protobuf::Message& update);

/// Whether mergePrefs(prefs, update) changes `prefs`: some field set in
/// `update` is unset or holds another value in `prefs`, or is a list with
/// elements other than those of the list in `prefs`.
bool mergeChangesPrefs(const google::protobuf::Message& prefs, const google::protobuf::Message& update);

/// Carries an edit into `target`: every field whose value or presence differs
/// between `before` and `after` takes its value (or absence) in `after`;
/// fields the edit did not touch keep their value in `target`.
void applyPrefsEdit(google::protobuf::Message& target, const google::protobuf::Message& before,
  const google::protobuf::Message& after);
/// Carries the edit into both targets, as the one-target form does for each, comparing once.
void applyPrefsEdit(google::protobuf::Message& first, google::protobuf::Message& second,
  const google::protobuf::Message& before, const google::protobuf::Message& after);

}
