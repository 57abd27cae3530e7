// The page shell, linked ahead of the program.
