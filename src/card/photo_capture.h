#pragma once

#include <QString>

namespace card {

class CardSession;

// "Фото" of the edit card: a new photo of the card's employee from the source the photo
// source row `kff` names: the camera program, a picture file or a scanner. The photo is
// stored and its name recorded, in one transaction, for the employee the capture started
// for (also when a camera result arrives after the card moved on); the card is refreshed.
void capturePhoto(CardSession& session);

// One tick of the card's camera poll (`Timer1`): when the camera program has left its
// marker, the picture is taken in and the poll stops. True when the marker was handled.
bool pollCamera(CardSession& session);

// The camera program's exchange files in the working folder.
QString cameraProgramPath(const QString& workingFolder);
QString cameraImagePath(const QString& workingFolder);
QString cameraMarkerPath(const QString& workingFolder);

}  // namespace card
