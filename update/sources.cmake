# SPDX-License-Identifier: GPL-3.0-or-later
# update/: updating the season being played from newer copies of the public record,
# fetched or picked by the user: the conversion and writing in the core, the download
# and its dialog in the widget layer.
list(APPEND KELVORA_CORE_SOURCES
  update/MatchChanges.cpp
  update/PlayedSeason.cpp
  update/RecordFiles.cpp
  update/RecordStamps.cpp
  update/SeasonUpdate.cpp
  update/UpdateAddress.cpp
)
list(APPEND KELVORA_UI_SOURCES
  update/RecordFetch.cpp
  update/RecordUpdater.cpp
)
