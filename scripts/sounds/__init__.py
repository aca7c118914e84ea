"""The sound build: turns the sources in content/sounds into clips, and measures them."""
