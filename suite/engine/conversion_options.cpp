/*
 * Carries the fields that belong to one file from one options record to another by plain
 * assignment; a new per-file field must be added here to travel along.
 */
#include "engine/conversion_options.h"

void ConversionOptions::copyJobFieldsTo(ConversionOptions& target) const
{
    if (&target == this)
        return;
    target.inputs = inputs;
    target.output = output;
    target.outputDir = outputDir;
    target.namingTemplate = namingTemplate;
    target.outputExt = outputExt;
    target.trackIndex = trackIndex;
    target.artist = artist;
    target.title = title;
    target.album = album;
    target.genre = genre;
    target.year = year;
    target.comment = comment;
    target.track_number = track_number;
    target.metadata_from_input = metadata_from_input;
}
