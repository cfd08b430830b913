#pragma once

class PanelRating;

// The five-star rating panel on its own canvas, hidden until a show.
PanelRating* BuildPanelRating();
